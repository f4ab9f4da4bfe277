// Registers the UI components with their template fields and operations: canvas, rect_transform,
// ui_image, ui_text, button, toggle, scrollbar, input_field, event_trigger and event_system (plus the
// abstract bases ui_graphic and selectable, for references).
#pragma once

namespace engine {

class registry;

void register_ui_types(registry& types);

}  // namespace engine
