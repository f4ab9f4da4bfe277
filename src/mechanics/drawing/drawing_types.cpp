/*
 * Tells the registry which components of the drawing family exist and which of their members can
 * be reached by name. Each block ties a type name to member pointers, with fields for data and ops
 * for callable methods. The strings are separate from the C++ names, so renaming a member leaves
 * its registered name as it was.
 */
#include "src/mechanics/drawing/drawing_types.h"

#include "src/mechanics/drawing/ConnectDots.h"
#include "src/mechanics/drawing/DrawLine.h"
#include "src/mechanics/drawing/DrawingLevel.h"
#include "src/mechanics/drawing/DrawingLevel3.h"
#include "src/mechanics/drawing/LineRendererMover.h"
#include "src/mechanics/drawing/TouchDrawer.h"
#include "src/mechanics/drawing/colCheck_LR.h"

namespace mindbend {

void register_drawing_types(engine::registry& types) {
    types.add<TouchDrawer, BaseStage>("TouchDrawer")
        .field("points", &TouchDrawer::points)
        .field("minDistance", &TouchDrawer::minDistance)
        .field("actualImagePoints", &TouchDrawer::actualImagePoints)
        .field("accuracyThreshold", &TouchDrawer::accuracyThreshold)
        .field("clip", &TouchDrawer::clip)
        .op("CCheckAccuracy", &TouchDrawer::CCheckAccuracy)
        .op("FinishLine", &TouchDrawer::FinishLine)
        .op("LevelComplete", &TouchDrawer::LevelComplete)
        .op("LevelFail", &TouchDrawer::LevelFail);

    // touchDrawer is left out because start() overwrites it with the drawer it finds, so a value
    // set beforehand would be lost.
    types.add<colCheck_LR>("colCheck_LR").field("stage", &colCheck_LR::stage);

    types.add<DrawingLevel>("DrawingLevel")
        .field("drawnLine", &DrawingLevel::drawnLine)
        .field("actualImagePoints", &DrawingLevel::actualImagePoints)
        .field("accuracyThreshold", &DrawingLevel::accuracyThreshold)
        .field("stage", &DrawingLevel::stage);

    // Close to DrawingLevel but not interchangeable with it: the reference here is registered as
    // actualImage, not actualImagePoints.
    types.add<DrawingLevel3>("DrawingLevel3")
        .field("drawnLine", &DrawingLevel3::drawnLine)
        .field("actualImage", &DrawingLevel3::actualImage)
        .field("accuracyThreshold", &DrawingLevel3::accuracyThreshold)
        .field("stage", &DrawingLevel3::stage);

    types.add<DrawLine>("DrawLine")
        .field("m_LineRenderer", &DrawLine::m_LineRenderer)
        .field("m_Camera", &DrawLine::m_Camera)
        .op("Reset", &DrawLine::Reset);

    // lineCounter and lineCounterText are registered separately, beside the op that updates the
    // counter.
    types.add<ConnectDots>("ConnectDots")
        .field("lr", &ConnectDots::lr)
        .field("lineCounterText", &ConnectDots::lineCounterText)
        .field("lineCounter", &ConnectDots::lineCounter)
        .op("UpdateLineCounter", &ConnectDots::UpdateLineCounter);

    types.add<LineRendererMover>("LineRendererMover")
        .field("line", &LineRendererMover::line)
        .field("points", &LineRendererMover::points);
}

}  // namespace mindbend
