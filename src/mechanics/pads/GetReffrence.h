// GetReffrence: a tap target of an ordered answer. Each tap appends its `id` to the stage's OrderList;
// with `tapOrderAuto` the stage compares the lists once as many ids as RightOrder holds were tapped.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class BaseStage;

class GetReffrence : public engine::component {
public:
    int id = 0;
    engine::handle<BaseStage> Obj_Stage;
    bool tapOrderAuto = false;

    void Get_Id();
};
