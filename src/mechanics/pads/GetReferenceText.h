// GetReferenceText: a word tile. Its button sends the tile's piece (`textID`) to a CompareString.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class CompareString;

class GetReferenceText : public engine::component {
public:
    std::string textID;
    engine::handle<CompareString> mainLevel;

    void SendString();
};
