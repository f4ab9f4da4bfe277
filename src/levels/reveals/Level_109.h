// Level_109: the judge of the photo level. It only remembers whether the photo was taken; the camera
// (OnCollisionCamera109) takes it and the frame (OnCollisionFram109) decides.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_109 : public BaseStage {
public:
    bool picTaken = false;
};
