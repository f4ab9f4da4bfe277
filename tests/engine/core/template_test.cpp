// Templates: JSON object trees under the asset folder, loaded once, instantiated as independent copies,
// with prefab includes and overrides, references by path and event bindings; broken files are refused
// with a message that names the file, the object and the field.
#include <gmock/gmock.h>

#include <array>

#include "engine/core/event.h"
#include "tests/engine/core/fixture.h"

namespace core_test {
// The order matters: templates may give a heading by number, and the name table below is matched
// to these values by position.
enum class heading { Both, Up, Down };
}  // namespace core_test

// An explicit specialization has to be declared in a namespace that encloses the original
// template, so core_test is closed before it and reopened afterwards.
template <>
struct engine::enum_names<core_test::heading> {
    // Position is value: "Down" in a file gives heading::Down, and the number 1 gives Up. The same
    // names are listed in the error for an unknown or out-of-range value, so changing them changes
    // the messages expected below.
    static constexpr std::array names{"Both", "Up", "Down"};
};

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A component with one field of every kind templates can set.
class holder : public engine::component {
public:
    engine::handle<engine::object> target;
    // A typed handle. The file still gives an object path, and the handle receives the Probe on
    // that object; an object without one is an error.
    engine::handle<probe> probe_ref;
    std::vector<engine::handle<engine::object>> items;
    engine::vec2 offset;
    engine::vec3 place;
    engine::color tint;
    heading dir = heading::Both;
    std::vector<int> numbers;
    // Fixed size, so a list of any other length is refused, unlike the vectors, which take the
    // length of the list.
    std::array<float, 3> triple{};
    std::vector<std::string> words;
    // Filled from a list of bindings, each naming a target object, an operation and, where the
    // operation needs it, an argument.
    engine::event onClick;
};

class CoreTemplates : public fixture {
protected:
    void SetUp() override { begin(); }
    // Tests call this again when they need a scene list or a runtime that has not loaded any
    // templates yet. Holder is registered after start, on the runtime that the test will use, and
    // before any template that mentions it is loaded.
    void begin(std::vector<std::string> scenes = {}) {
        start(std::move(scenes));
        // The quoted names are the keys used in the files and in error messages; they need not
        // match the members, as "probe" for probe_ref shows. A member left out here would be
        // reported as an unknown field.
        rt().types()
            .add<holder>("Holder")
            .field("target", &holder::target)
            .field("probe", &holder::probe_ref)
            .field("items", &holder::items)
            .field("offset", &holder::offset)
            .field("place", &holder::place)
            .field("tint", &holder::tint)
            .field("dir", &holder::dir)
            .field("numbers", &holder::numbers)
            .field("triple", &holder::triple)
            .field("words", &holder::words)
            .field("onClick", &holder::onClick);
    }
};

TEST_F(CoreTemplates, BuildsTheObjectTreeWithItsTransformsAndFields) {
    // Short forms to note: a position of two numbers leaves z at 0, a single scale number applies
    // to x and y only, and a scale of two numbers leaves z at 1. One Holder gives dir by name, the
    // other by number.
    write_asset("Level/1", R"(
    // Comments are allowed in templates.
    {"name": "Level", "tag": "Finish", "layer": 5, "position": [1, 2], "rotation": 90, "scale": 2,
     "components": [{"type": "Probe", "label": "root", "count": 3, "amount": 1.5, "flag": true, "text": "hi"},
                    {"type": "Holder", "offset": [1, -1], "place": [1, 2, 3], "tint": "#FF000080", "dir": "Down",
                     "numbers": [1, 2, 3], "triple": [0.5, 1, 2], "words": ["a", "b"]}],
     "children": [{"name": "Hidden", "active": false, "position": [0, 1, -1], "scale": [1, 3],
                   "components": [{"type": "Probe", "label": "hidden"}]},
                  {"name": "Numbered", "components": [{"type": "Holder", "dir": 1}]}]})");
    engine::object* level = load("Level/1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "Level");
    EXPECT_EQ(level->tag, "Finish");
    EXPECT_EQ(level->layer, 5);
    EXPECT_EQ(level->transform().local_position, engine::vec3(1, 2, 0));
    EXPECT_EQ(level->transform().local_rotation, 90);
    EXPECT_EQ(level->transform().local_scale, engine::vec3(2, 2, 1));

    auto* p = level->get_component<probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "root");
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->amount, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "hi");

    auto* h = level->get_component<holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->offset, (engine::vec2{1, -1}));
    EXPECT_EQ(h->place, engine::vec3(1, 2, 3));
    // The last two hex digits are alpha: 80 is 128 of 255, while FF and 00 become 1 and 0.
    EXPECT_EQ(h->tint, (engine::color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(h->dir, heading::Down);
    EXPECT_THAT(h->numbers, ElementsAre(1, 2, 3));
    EXPECT_THAT(h->triple, ElementsAre(0.5f, 1.0f, 2.0f));
    EXPECT_THAT(h->words, ElementsAre("a", "b"));
    EXPECT_EQ(level->find("Numbered")->get_component<holder>()->dir, heading::Up);

    engine::object* hidden = level->find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->active_self());
    EXPECT_EQ(hidden->transform().local_scale, engine::vec3(1, 3, 1));
    // Parent at (1, 2) turned 90 degrees and scaled 2: the child's (0, 1) lies 2 units to the left.
    engine::vec3 world = hidden->transform().position();
    // Step by step: (0, 1) scaled by 2 is (0, 2), turned 90 degrees counterclockwise it is (-2,
    // 0), and moved by (1, 2) it is (-1, 2).
    EXPECT_NEAR(world.x, -1, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    // The parent's z scale stays 1 and its z position 0, so the child's -1 arrives unchanged.
    EXPECT_NEAR(world.z, -1, 1e-5);
    EXPECT_THAT(take(), ElementsAre("root:awake", "root:enable")) << "the hidden probe sleeps";
}

TEST_F(CoreTemplates, ReferencesPointIntoTheirOwnCopy) {
    // Paths start below the template's root, whose own name is not part of them; "." is the root
    // itself. A null entry is allowed and stands for no object.
    write_asset("Level/2", R"({"name": "Level",
        "components": [{"type": "Holder", "target": "Items/Apple", "probe": "Items/Apple",
                        "items": ["Items/Apple", ".", null, "Items"]}],
        "children": [{"name": "Items", "children": [
            {"name": "Apple", "components": [{"type": "Probe", "label": "apple"}]}]}]})");
    engine::object* a = load("Level/2");
    engine::object* b = load("Level/2");
    ASSERT_TRUE(a && b);
    auto* ha = a->get_component<holder>();
    auto* hb = b->get_component<holder>();
    EXPECT_EQ(ha->target.get(), a->find("Items/Apple"));
    // Both copies come from one loaded template, so a reference resolved once and shared would
    // point into the wrong tree for one of them.
    EXPECT_EQ(hb->target.get(), b->find("Items/Apple"));
    EXPECT_EQ(ha->probe_ref.get(), a->find("Items/Apple")->get_component<probe>());
    // The null entry keeps its place in the list as an empty handle, so the entries after it do
    // not move up.
    ASSERT_EQ(ha->items.size(), 4u);
    EXPECT_EQ(ha->items[1].get(), a);
    EXPECT_FALSE(ha->items[2]);
    EXPECT_EQ(ha->items[3].get(), a->find("Items"));

    // The copies are independent of each other and of the template.
    ha->probe_ref->label = "changed";
    EXPECT_EQ(hb->probe_ref->label, "apple");
    // A third copy, made after the change, shows that editing an instance does not write back into
    // the loaded template.
    EXPECT_EQ(load("Level/2")->find("Items/Apple")->get_component<probe>()->label, "apple");
}

TEST_F(CoreTemplates, LoadedOnceAndKept) {
    write_asset("Level/3", R"({"name": "First"})");
    std::string error;
    const engine::template_resource* t = rt().assets().load_template("Level/3", &error);
    ASSERT_NE(t, nullptr) << error;
    // The file changes on disk after the first load. The same pointer comes back, and new objects
    // are still built from the first text.
    write_asset("Level/3", R"({"name": "Second"})");
    EXPECT_EQ(rt().assets().load_template("Level/3", &error), t);
    EXPECT_EQ(load("Level/3")->name, "First");
}

// A file may be loaded on its own and also included by another; its values arrive whole both ways, in
// either order.
TEST_F(CoreTemplates, AFileLoadedAloneAndIncludedKeepsItsValuesEitherWay) {
    for (bool alone_first : {true, false}) {
        SCOPED_TRACE(alone_first ? "loaded alone first" : "included first");
        // Each pass needs names of its own. Loaded templates are kept and the runtime is not
        // restarted between passes, so reusing a name would find the card already loaded and the
        // second order would not be tested.
        const std::string card = alone_first ? "UI/CardA" : "UI/CardB";
        const std::string board = alone_first ? "Level/5" : "Level/6";
        write_asset(card, R"({"name": "Card", "components": [{"type": "Probe", "label": "card", "count": 2},
            {"type": "Holder", "words": ["one", "two"], "numbers": [1, 2, 3], "target": "Face"}],
            "children": [{"name": "Face"}]})");
        write_asset(board, R"({"name": "Board", "children": [{"include": ")" + card + R"("}]})");
        std::vector<engine::object*> cards;
        for (int round = 0; round < 2; ++round) {
            // True in round 0 when the card is to be loaded alone first, and in round 1 otherwise.
            // Each pass thus loads the card once each way, with only the order swapped.
            const bool alone = (round == 0) == alone_first;
            engine::object* built = load(alone ? card : board);
            ASSERT_NE(built, nullptr);
            // The include gives no name, so the card keeps its own and is found as "Card" below
            // the board.
            cards.push_back(alone ? built : built->find("Card"));
        }
        for (engine::object* c : cards) {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->get_component<probe>()->label, "card");
            EXPECT_EQ(c->get_component<probe>()->count, 2);
            auto* h = c->get_component<holder>();
            EXPECT_THAT(h->words, ElementsAre("one", "two"));
            EXPECT_THAT(h->numbers, ElementsAre(1, 2, 3));
            // "Face" is resolved from the card's own root, so it finds the same child whether the
            // card is the top object or sits one level down.
            EXPECT_EQ(h->target.get(), c->find("Face"));
        }
    }
}

TEST_F(CoreTemplates, BuildsUnderAParent) {
    write_asset(
        "UI/Panel",
        R"({"name": "Panel", "position": [1, 0], "components": [{"type": "Probe", "label": "panel"}]})");
    engine::object* canvas = rt().create_object("Canvas");
    canvas->transform().local_position = {10, 0, 0};
    engine::object* panel = load("UI/Panel", canvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), canvas);
    EXPECT_EQ(rt().find("Canvas/Panel"), panel);
    // The panel's position is relative to its parent: 10 + 1 = 11.
    EXPECT_NEAR(panel->transform().position().x, 11, 1e-5);

    canvas->set_active(false);
    // Drops the lines from the first panel's creation and from its disabling, so that only what
    // the second load writes is checked.
    take();
    engine::object* sleeping = load("UI/Panel", canvas);
    EXPECT_THAT(take(), IsEmpty()) << "built under an inactive parent, it waits";
    canvas->set_active(true);
    // The first panel has been awake before and only gets enable. The second was built asleep, so
    // its awake was held back until now and comes before its enable.
    EXPECT_THAT(take(), ElementsAre("panel:enable", "panel:awake", "panel:enable"));
    EXPECT_TRUE(sleeping->active_in_hierarchy());
}

TEST_F(CoreTemplates, PrefabsAreIncludedAndOverridden) {
    // Item's references are written relative to Item and know nothing of the file that will
    // include it.
    write_asset("Prefabs/Item", R"({"name": "Item", "tag": "DargTool",
        "components": [{"type": "Probe", "label": "item", "count": 1},
                       {"type": "Holder", "target": "Icon", "probe": "Icon"}],
        "children": [{"name": "Icon", "components": [{"type": "Probe", "label": "icon"}]}]})");
    // A key in "set" names a component on the included root, or one further down when a path and a
    // colon come first. Components and children listed beside the include are added to the
    // prefab's own and do not replace them.
    write_asset("Level/4", R"({"name": "Level", "children": [
        {"include": "Prefabs/Item", "name": "Apple", "position": [3, 0],
         "set": {"Probe": {"label": "apple", "count": 5}, "Icon:Probe": {"label": "apple-icon"},
                 "Holder": {"items": ["Pear", "Apple/Icon"]}},
         "components": [{"type": "Probe", "label": "extra"}],
         "children": [{"name": "Leaf"}]},
        {"include": "Prefabs/Item", "name": "Pear"}]})");
    engine::object* level = load("Level/4");
    ASSERT_NE(level, nullptr);
    engine::object* apple = level->find("Apple");
    engine::object* pear = level->find("Pear");
    ASSERT_TRUE(apple && pear);
    // The include says nothing about the tag, so the prefab's value stays; only what is given is
    // overridden.
    EXPECT_EQ(apple->tag, "DargTool");
    EXPECT_EQ(apple->transform().local_position, engine::vec3(3, 0, 0));
    auto probes = apple->get_components<probe>();
    // The overridden Probe keeps its place and the added one follows it. "Probe" in the set
    // reached only the prefab's component, since the extra one keeps its own label.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->label, "apple");
    EXPECT_EQ(probes[0]->count, 5);
    EXPECT_EQ(probes[1]->label, "extra");
    EXPECT_EQ(apple->find("Icon")->get_component<probe>()->label, "apple-icon");
    EXPECT_NE(apple->find("Leaf"), nullptr);
    // Pear comes from the same prefab without overrides. Its original values show that Apple's
    // changes went to that one include and not to the shared prefab.
    EXPECT_EQ(pear->get_component<probe>()->label, "item");
    EXPECT_EQ(pear->get_component<probe>()->count, 1);

    // The prefab's own paths start at the prefab; the including file's paths start at its root.
    auto* h = apple->get_component<holder>();
    EXPECT_EQ(h->target.get(), apple->find("Icon"));
    EXPECT_EQ(h->probe_ref.get(), apple->find("Icon")->get_component<probe>());
    ASSERT_EQ(h->items.size(), 2u);
    // Apple refers to Pear, which is listed after it in the file, so references cannot be resolved
    // while walking the tree in order; all objects have to exist first.
    EXPECT_EQ(h->items[0].get(), pear);
    // The path uses the name given by the include, "Apple", and not the prefab's "Item".
    EXPECT_EQ(h->items[1].get(), apple->find("Icon"));
    EXPECT_EQ(pear->get_component<holder>()->target.get(), pear->find("Icon"));
}

TEST_F(CoreTemplates, NestedPrefabsKeepTheirOwnPaths) {
    write_asset("Prefabs/Key", R"({"name": "Key", "components": [{"type": "Holder", "target": "Cap"}],
                                  "children": [{"name": "Cap"}]})");
    // The override on K2 is written in Pad's file, so "K1/Cap" counts from Pad's root even though
    // Pad is itself included elsewhere.
    write_asset("Prefabs/Pad", R"({"name": "Pad", "children": [{"include": "Prefabs/Key", "name": "K1"},
        {"include": "Prefabs/Key", "name": "K2", "set": {"Holder": {"items": ["K1/Cap"]}}}]})");
    // The outermost file reaches through Pad to a component that came from Key. The path before
    // the colon starts at the included object, while the value "Board" starts at Level's root.
    write_asset("Level/5", R"({"name": "Level", "children": [{"name": "Board", "children": [
        {"include": "Prefabs/Pad", "set": {"K1:Holder": {"items": ["Board"]}}}]}]})");
    engine::object* level = load("Level/5");
    ASSERT_NE(level, nullptr);
    engine::object* pad = level->find("Board/Pad");
    ASSERT_NE(pad, nullptr) << "an include without a name keeps the prefab's";
    auto* k1 = pad->find("K1")->get_component<holder>();
    auto* k2 = pad->find("K2")->get_component<holder>();
    // Both keys use the same text "Cap" from the same file, yet each must find the cap beneath
    // itself.
    EXPECT_EQ(k1->target.get(), pad->find("K1/Cap"));
    EXPECT_EQ(k2->target.get(), pad->find("K2/Cap"));
    ASSERT_EQ(k2->items.size(), 1u);
    EXPECT_EQ(k2->items[0].get(), pad->find("K1/Cap"));
    ASSERT_EQ(k1->items.size(), 1u);
    // Three files contribute to K1: Key gives the target, Pad the name and Level the items, and
    // each path is read from the root of the file that wrote it.
    EXPECT_EQ(k1->items[0].get(), level->find("Board"));
}

TEST_F(CoreTemplates, ScenePathsStartWithARootName) {
    write_asset("Prefabs/Item", R"({"name": "Item", "components": [{"type": "Holder", "target": "Icon"}],
                                   "children": [{"name": "Icon"}]})");
    // A scene can hold several root objects, so a path in it has to begin with the name of one of
    // them. Manager even refers to itself by name.
    write_asset("Scenes/Shop", R"({"scene": true, "objects": [
        {"name": "Manager", "components": [{"type": "Holder", "target": "Canvas/Shop/Icon", "items": ["Manager"]}]},
        {"name": "Canvas", "children": [{"include": "Prefabs/Item", "name": "Shop"}]}]})");
    // SetUp started the runtime without scenes, so it is started again with this one, which
    // becomes index 0.
    begin({"Scenes/Shop"});
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(0, &error)) << error;
    auto* m = rt().find("Manager")->get_component<holder>();
    EXPECT_EQ(m->target.get(), rt().find("Canvas/Shop/Icon"));
    EXPECT_EQ(m->items.at(0).get(), rt().find("Manager"));
    // The prefab's "Icon" is still read from the prefab's root, although the scene's own paths
    // begin with a root name.
    EXPECT_EQ(rt().find("Canvas/Shop")->get_component<holder>()->target.get(), rt().find("Canvas/Shop/Icon"));
}

TEST_F(CoreTemplates, EventBindingsCallOperationsWithTheirArguments) {
    // The bindings cover each form of call: no argument, whole number, object path, text, fraction
    // and truth value. "component" may be left out, and the operation is then looked up among the
    // target's components.
    write_asset("UI/Buttons", R"({"name": "Buttons",
        "components": [{"type": "Probe", "label": "root"},
                       {"type": "Holder", "onClick": [
                           {"target": "Apple", "op": "Ping"},
                           {"target": ".", "component": "Probe", "op": "Count", "arg": 4},
                           {"target": "Apple", "op": "Aim", "arg": "Apple"},
                           {"target": ".", "op": "Say", "arg": "hi"},
                           {"target": ".", "op": "Scale", "arg": 2},
                           {"target": ".", "op": "Flag", "arg": false}]}],
        "children": [{"name": "Apple", "components": [{"type": "Probe", "label": "apple"}]}]})");
    engine::object* root = load("UI/Buttons");
    ASSERT_NE(root, nullptr);
    take();
    root->get_component<holder>()->onClick.invoke();
    // Bindings run in the order of the list. Each argument is converted to the type its operation
    // takes: the whole number 2 reaches Scale as a fraction, and the text "Apple" reaches Aim as
    // an object, while "hi" stays text for Say.
    EXPECT_THAT(take(), ElementsAre("apple:Ping", "root:Count(4)", "apple:Aim(Apple)", "root:Say(hi)",
                                    "root:Scale(2.000000)", "root:Flag(false)"));
    // A binding whose target is gone is skipped.
    rt().destroy(root->find("Apple"));
    // Destroying is a request; the frame lets it take effect before the event is invoked again.
    frame();
    take();
    root->get_component<holder>()->onClick.invoke();
    // Two of the six bindings target Apple, Ping and Aim, so four are left. The others still run
    // although a binding before them was skipped.
    EXPECT_EQ(take().size(), 4u);
}

TEST_F(CoreTemplates, ComponentsMayStartDisabled) {
    // A component that starts disabled still gets its awake call, but no enable.
    write_asset("Prefabs/Switch", R"({"name": "Switch", "components": [{"type": "Probe", "label": "a"},
                                                                       {"type": "Probe", "label": "b", "enabled": false}]})");
    // Two components match "Probe", and the override goes to the first. The second was already
    // disabled by the prefab, so neither of them logs enable.
    write_asset("Level/6", R"({"name": "Level", "children": [
        {"include": "Prefabs/Switch", "set": {"Probe": {"enabled": false}}}]})");
    load("Prefabs/Switch");
    EXPECT_THAT(take(), ElementsAre("a:awake", "a:enable", "b:awake"));
    engine::object* level = load("Level/6");
    EXPECT_THAT(take(), ElementsAre("a:awake", "b:awake"));
    EXPECT_FALSE(level->find("Switch")->get_components<probe>()[0]->enabled());
}

TEST_F(CoreTemplates, BrokenFilesAreRefusedWithFileObjectAndField) {
    struct broken {
        const char* name;
        std::map<std::string, std::string> files;  // resource -> text; "Bad" is loaded
        std::string message;
    };
    // A message reads file, object path, component and field, then the problem, as in "Bad: L/C:
    // Probe.colour: unknown field". List entries add their index, as in [1]. The file is the one
    // where the faulty text stands, so a bad value inside a prefab names Prefabs/P, while its
    // object path L/P still starts at the loaded root. An include without a name shows the
    // prefab's, or "Object" when the prefab cannot be found. Cycle messages list the chain of
    // files up to the repeated one.
    const std::vector<broken> cases{
        {"unknown type",
         {{"Bad", R"({"name": "L", "components": [{"type": "Nope"}]})"}},
         "Bad: L: unknown component type \"Nope\""},
        {"unknown field",
         {{"Bad",
           R"({"name": "L", "children": [{"name": "C", "components": [{"type": "Probe", "colour": 1}]}]})"}},
         "Bad: L/C: Probe.colour: unknown field"},
        {"wrong value type",
         {{"Bad", R"({"name": "L", "components": [{"type": "Probe", "count": "three"}]})"}},
         "Bad: L: Probe.count: expected a whole number, got text"},
        {"fraction for a whole number",
         {{"Bad", R"({"name": "L", "components": [{"type": "Probe", "count": 1.5}]})"}},
         "Bad: L: Probe.count: expected a whole number, got a number"},
        {"unknown path",
         {{"Bad", R"({"name": "L", "components": [{"type": "Holder", "target": "Nowhere"}]})"}},
         "Bad: L: Holder.target: no object at path \"Nowhere\""},
        {"reference to the wrong kind",
         {{"Bad",
           R"({"name": "L", "components": [{"type": "Holder", "probe": "E"}], "children": [{"name": "E"}]})"}},
         "Bad: L: Holder.probe: object \"E\" has no Probe"},
        {"unknown operation",
         {{"Bad",
           R"({"name": "L", "components": [{"type": "Holder", "onClick": [{"target": ".", "op": "Jump"}]}]})"}},
         "Bad: L: Holder.onClick: [0]: no component with operation \"Jump\" on \".\""},
        {"binding argument",
         {{"Bad",
           R"({"name": "L", "components": [{"type": "Probe"}, {"type": "Holder", "onClick": [{"target": ".", "op": "Count", "arg": "x"}]}]})"}},
         "Bad: L: Holder.onClick: [0]: argument: expected a whole number"},
        {"binding target not text",
         {{"Bad",
           R"({"name": "L", "components": [{"type": "Holder", "onClick": [{"target": 3, "op": "Ping"}]}]})"}},
         "Bad: L: Holder.onClick: [0]: \"target\" must be an object path"},
        {"enum name",
         {{"Bad", R"({"name": "L", "components": [{"type": "Holder", "dir": "Sideways"}]})"}},
         "Bad: L: Holder.dir: unknown value \"Sideways\" (one of: Both, Up, Down)"},
        {"enum number",
         {{"Bad", R"({"name": "L", "components": [{"type": "Holder", "dir": 7}]})"}},
         "Bad: L: Holder.dir: 7 is out of range (one of: Both, Up, Down)"},
        {"vector",
         {{"Bad", R"({"name": "L", "components": [{"type": "Holder", "offset": [1]}]})"}},
         "Bad: L: Holder.offset: expected [x, y], got a list"},
        {"list element",
         {{"Bad", R"({"name": "L", "components": [{"type": "Holder", "numbers": [1, "x"]}]})"}},
         "Bad: L: Holder.numbers: [1]: expected a whole number, got text"},
        {"array size",
         {{"Bad", R"({"name": "L", "components": [{"type": "Holder", "triple": [1, 2]}]})"}},
         "Bad: L: Holder.triple: expected a list of 3, got a list"},
        {"unknown node key",
         {{"Bad", R"({"name": "L", "colour": "red"})"}},
         "Bad: L: unknown key \"colour\""},
        {"bad transform",
         {{"Bad", R"({"name": "L", "position": "here"})"}},
         "Bad: L: position: expected [x, y] or [x, y, z]"},
        {"missing include",
         {{"Bad", R"({"name": "L", "children": [{"include": "Prefabs/None"}]})"}},
         "Bad: L/Object: include \"Prefabs/None\" not found"},
        {"include cycle",
         {{"Bad", R"({"name": "L", "children": [{"include": "Prefabs/A"}]})"},
          {"Prefabs/A", R"({"name": "A", "children": [{"include": "Prefabs/B"}]})"},
          {"Prefabs/B", R"({"name": "B", "children": [{"include": "Prefabs/A", "name": "Again"}]})"}},
         "Prefabs/B: B/Again: include cycle: Bad -> Prefabs/A -> Prefabs/B -> Prefabs/A"},
        {"self include",
         {{"Bad", R"({"name": "L", "children": [{"include": "Bad", "name": "Me"}]})"}},
         "Bad: L/Me: include cycle: Bad -> Bad"},
        {"override of a missing component",
         {{"Bad",
           R"({"name": "L", "children": [{"include": "Prefabs/P", "set": {"Holder": {"numbers": [1]}}}]})"},
          {"Prefabs/P", R"({"name": "P", "components": [{"type": "Probe"}]})"}},
         "Bad: L/P: set \"Holder\": the object has no Holder"},
        {"override at a missing path",
         {{"Bad",
           R"({"name": "L", "children": [{"include": "Prefabs/P", "set": {"Icon:Probe": {"count": 1}}}]})"},
          {"Prefabs/P", R"({"name": "P", "components": [{"type": "Probe"}]})"}},
         "Bad: L/P: set \"Icon:Probe\": no object at path \"Icon\""},
        {"bad value in an override",
         {{"Bad",
           R"({"name": "L", "children": [{"include": "Prefabs/P", "set": {"Probe": {"count": "x"}}}]})"},
          {"Prefabs/P", R"({"name": "P", "components": [{"type": "Probe"}]})"}},
         "Bad: L/P: Probe.count: expected a whole number, got text"},
        {"bad value inside a prefab",
         {{"Bad", R"({"name": "L", "children": [{"include": "Prefabs/P"}]})"},
          {"Prefabs/P", R"({"name": "P", "components": [{"type": "Probe", "flag": 1}]})"}},
         "Prefabs/P: L/P: Probe.flag: expected true or false, got a whole number"},
        {"set without include",
         {{"Bad", R"({"name": "L", "set": {}})"}},
         "Bad: L: \"set\" needs an \"include\""},
        {"scene without objects", {{"Bad", R"({"scene": true})"}}, "Bad: a scene needs \"objects\": [...]"},
        {"not an object", {{"Bad", R"([1, 2])"}}, "Bad: expected an object node"},
    };
    for (const auto& c : cases) {
        // Files from the case before must go, or a leftover prefab could satisfy an include that
        // is meant to fail.
        std::filesystem::remove_all(assets_.path());
        std::filesystem::create_directories(assets_.path());
        // Every case loads the name "Bad", and a loaded template is kept, so each needs a
        // restarted runtime.
        begin();
        for (const auto& [resource, text] : c.files) write_asset(resource, text);
        // The whole message is compared, not a part of it, so any change of wording in the loader
        // has to be repeated in the table.
        EXPECT_EQ(load_error("Bad"), c.message) << c.name;
        // A refused file must leave no trace. Several cases have sound objects next to the faulty
        // one, and neither these nor their components may remain or have been woken.
        EXPECT_TRUE(rt().roots().empty()) << c.name << ": nothing half-built";
        EXPECT_THAT(take(), IsEmpty()) << c.name;
    }
}

TEST_F(CoreTemplates, UnreadableFilesSayWhereAndWhy) {
    // The newline puts the missing value on the second line, which is the line the message has to
    // name.
    write_asset("Bad", "{\"name\": \"L\",\n \"tag\": }");
    std::string error = load_error("Bad");
    EXPECT_THAT(error, HasSubstr("Bad: not valid JSON"));
    EXPECT_THAT(error, HasSubstr("line 2"));
    // A file that does not exist gets a message of its own and is not reported as bad JSON.
    EXPECT_THAT(load_error("Missing"), HasSubstr("Missing: no such resource"));
}

TEST_F(CoreTemplates, ListsEveryTemplateFile) {
    write_asset("Level/1", "{}");
    write_asset("UI/Hint_Canvas", "{}");
    // Names are relative to the asset folder, with forward slashes and without an extension, in
    // the form that loading and includes use. The matcher also fixes the order.
    EXPECT_THAT(rt().assets().all_templates(), ElementsAre("Level/1", "UI/Hint_Canvas"));
    EXPECT_TRUE(rt().assets().exists("UI/Hint_Canvas"));
    EXPECT_FALSE(rt().assets().exists("UI/None"));
}

}  // namespace
}  // namespace core_test
