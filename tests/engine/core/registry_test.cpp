// The type registry: types by name and by C++ type, inheritance of fields and operations, and calls
// by operation name with their argument checks.
#include <gmock/gmock.h>

#include <stdexcept>

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;

// Adds to the probe one field and two operations. Boost writes to the journal, so a call can be
// observed; Peek is const and is left out of the set-up, for the last test to register.
class special_probe : public probe {
public:
    int level = 0;
    void Boost() { note("Boost"); }
    int Peek() const { return level; }
};

// The pure virtual function means no object of it can be made. It is not registered in the set-up
// either, so looking it up by type gives null.
class abstract_part : public engine::component {
public:
    virtual void Use() = 0;
};

class CoreRegistry : public fixture {
protected:
    // The order matters: start() comes first because it provides the runtime and a registry that
    // already knows Probe. A derived type can be added only after its base.
    void SetUp() override {
        start();
        rt().types()
            .add<special_probe, probe>("SpecialProbe")
            .field("level", &special_probe::level)
            .op("Boost", &special_probe::Boost);
    }
};

TEST_F(CoreRegistry, FindsTypesByNameAndByType) {
    engine::registry& types = rt().types();
    const engine::type_info* p = types.find("Probe");
    ASSERT_NE(p, nullptr);
    // The name and the C++ type lead to the same entry, so two types can be compared by their
    // pointers.
    EXPECT_EQ(types.find<probe>(), p);
    EXPECT_EQ(types.find("Nope"), nullptr);
    EXPECT_EQ(types.find<abstract_part>(), nullptr);
    EXPECT_THAT(types.names(), ElementsAre("Probe", "SpecialProbe"));
}

TEST_F(CoreRegistry, DerivedTypeSeesTheFieldsAndOperationsOfItsBase) {
    const engine::type_info* sp = rt().types().find("SpecialProbe");
    const engine::type_info* p = rt().types().find("Probe");
    ASSERT_NE(sp, nullptr);
    // Inheritance works one way: the special probe is a Probe and sees its label and Ping, while
    // Probe sees neither level nor Boost.
    EXPECT_TRUE(sp->is_a(*p));
    EXPECT_FALSE(p->is_a(*sp));
    EXPECT_NE(sp->field("label"), nullptr);
    EXPECT_NE(sp->field("level"), nullptr);
    EXPECT_EQ(p->field("level"), nullptr);
    EXPECT_NE(sp->operation("Ping"), nullptr);
    EXPECT_EQ(p->operation("Boost"), nullptr);
}

TEST_F(CoreRegistry, RegistrationMistakesAreRefusedAtStartUp) {
    // Separate registries, so the deliberate mistakes do not touch the one in the runtime.
    engine::registry types;
    register_probe(types);
    EXPECT_THROW(types.add<probe>("Probe"), std::logic_error);
    engine::registry bare;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_THROW((bare.add<special_probe, probe>("Other")), std::logic_error) << "its base is not registered";
    // An abstract type can be registered as a base but not created.
    types.add<abstract_part>("Part").op("Use", &abstract_part::Use);
    // The create member is empty for an abstract type, so it has to be tested before it is used.
    EXPECT_FALSE(types.find("Part")->create);
    EXPECT_TRUE(types.find("Probe")->create);
}

TEST_F(CoreRegistry, CallsOperationsByNameWithTheirArgument) {
    struct call_case {
        const char* op;
        engine::op_arg arg;
        const char* heard;  // journal line, or empty when the call must fail
        const char* error;
    };
    // Made before the table, because two rows hold its address or expect its name.
    engine::object* target = rt().create_object("Target");
    // Arguments are checked strictly: the text "4" is not turned into a number and 1.5 is not cut
    // to 1, but the whole number 2 does for Scale. Messages name the type of the component itself,
    // so Count is reported under SpecialProbe although Probe declares it.
    const std::vector<call_case> cases{
        {"Ping", {}, "A:Ping", ""},
        {"Count", engine::op_arg::of(4), "A:Count(4)", ""},
        {"Scale", engine::op_arg::of(0.5f), "A:Scale(0.500000)", ""},
        {"Scale", engine::op_arg::of(2), "A:Scale(2.000000)", ""},  // a whole number is a number
        {"Say", engine::op_arg::of(std::string("hi")), "A:Say(hi)", ""},
        {"Flag", engine::op_arg::of(true), "A:Flag(true)", ""},
        {"Aim", engine::op_arg::of(target), "A:Aim(Target)", ""},
        {"Aim", engine::op_arg::of(static_cast<engine::object*>(nullptr)), "A:Aim(null)", ""},
        {"Boost", {}, "A:Boost", ""},  // the special probe's own operation
        {"Jump", {}, "", "SpecialProbe has no operation \"Jump\""},
        {"Count", engine::op_arg::of(std::string("4")), "", "SpecialProbe.Count takes a whole number"},
        {"Count", engine::op_arg::of(1.5f), "", "SpecialProbe.Count takes a whole number"},
        {"Count", {}, "", "SpecialProbe.Count takes a whole number"},
        {"Ping", engine::op_arg::of(3), "", "SpecialProbe.Ping takes no argument"},
        {"Say", engine::op_arg::of(true), "", "SpecialProbe.Say takes text"},
    };
    engine::object* o = rt().create_object("A");
    auto* sp = o->add_component<special_probe>();
    sp->label = "A";
    // Drops what adding the component logged, so each row below begins with an empty journal.
    take();
    for (const auto& c : cases) {
        std::string error;
        bool ok = rt().types().call(*sp, c.op, c.arg, &error);
        auto heard = take();
        // Looks at the first character: an empty string marks a row whose call must fail.
        if (*c.heard) {
            EXPECT_TRUE(ok) << c.op << ": " << error;
            EXPECT_THAT(heard, ElementsAre(c.heard));
        } else {
            EXPECT_FALSE(ok) << c.op;
            EXPECT_EQ(error, c.error);
            // The check comes before the call, so a refused operation must not have run at all.
            EXPECT_TRUE(heard.empty()) << c.op;
        }
    }
}

TEST_F(CoreRegistry, ComponentAddedInCodeKnowsItsRegisteredType) {
    probe* p = spawn("A");
    EXPECT_EQ(p->type(), rt().types().find("Probe"));
    // A component type the registry has never seen can still be added. Its type is null, and
    // calling it by name fails with an error that says "component" for want of a type name.
    struct unregistered : engine::component {};
    auto* u = rt().create_object("U")->add_component<unregistered>();
    EXPECT_EQ(u->type(), nullptr);
    std::string error;
    EXPECT_FALSE(rt().types().call(*u, "Ping", {}, &error));
    EXPECT_EQ(error, "component has no operation \"Ping\"");
}

TEST_F(CoreRegistry, ConstOperationsCanBeRegistered) {
    // A registry of its own, because the one in the runtime already holds SpecialProbe and a
    // second add would throw.
    engine::registry types;
    register_probe(types);
    // A const member function has a different pointer type from the other operations, and Peek
    // also returns a value. The test is that this compiles and registers; Peek is not called.
    types.add<special_probe, probe>("SpecialProbe").op("Peek", &special_probe::Peek);
    EXPECT_NE(types.find("SpecialProbe")->operation("Peek"), nullptr);
}

}  // namespace
}  // namespace core_test
