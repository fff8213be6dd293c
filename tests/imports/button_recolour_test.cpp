// A theme, accent or foreground change on the application recolours an existing Estrel Button at once, and
// of all the bindings in the tree only those that read what changed are re-evaluated: the engine
// re-evaluates a binding when a notify signal it read fires, so the bindings whose read signals fired
// during the change are the ones re-evaluated.

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/testing/binding_probe.h>
#include <velk/testing/native_binding_check.h>

#include "estrel_application.h"

namespace {

struct Recolour
{
    const char *name;
    EstrelApplicationSource source;
    const char *change; // script run in the application's context
    // Expressions and the text they must evaluate to once `change` has run.
    std::vector<std::pair<const char *, const char *>> after;
    // The bindings whose dependencies notified, as "PART.PROPERTY", sorted.
    std::vector<std::string> reevaluated;
};

void PrintTo(const Recolour &c, std::ostream *out) { *out << c.name; }

// What a binding read last depends on the button's state, so the same change reaches different
// bindings. A plain button's fill follows the theme, but a highlighted one shows the accent
// #FF3E65FF in both themes, so its `background.color` is missing from the second row. For the same
// reason an accent change notifies nothing on a plain button, and a foreground change leaves the
// fill of a checked one alone.
const Recolour recolours[] = {
    {"ThemeOnTheApplication",
     {},
     "app.Estrel.theme = Estrel.Dark",
     {{"button.background.color", "#33FFFFFF"},
      {"button.background.children[0].border.color", "#66FFFFFF"},
      {"button.icon.color", "#FFFFFFFF"},
      {"button.contentItem.color", "#FFFFFFFF"}},
     {"background.color", "border.border.color", "button.icon.color", "content.color"}},
    {"ThemeOnTheApplicationUnderTheAccent",
     {"", "highlighted: true"},
     "app.Estrel.theme = Estrel.Dark",
     {{"button.background.color", "#FF3E65FF"}, {"button.icon.color", "#FFFFFFFF"}},
     {"border.border.color", "button.icon.color", "content.color"}},
    {"ThemeBackToLight",
     {"Estrel.theme: Estrel.Dark", "enabled: false"},
     "app.Estrel.theme = Estrel.Light",
     {{"button.background.color", "#33000000"}, {"button.icon.color", "#33000000"}},
     {"background.color", "border.border.color", "button.icon.color", "content.color"}},
    {"AccentOnTheApplication",
     {"", "highlighted: true"},
     "app.Estrel.accent = \"Emerald\"",
     {{"button.background.color", "#FF008A00"}},
     {"background.color"}},
    {"AccentOnTheApplicationUnseen",
     {},
     "app.Estrel.accent = \"Emerald\"",
     {{"button.background.color", "#33000000"}},
     {}},
    {"ForegroundOnTheApplication",
     {"", "checkable: true; checked: true"},
     "app.Estrel.foreground = \"#FF112233\"",
     {{"button.icon.color", "#FF112233"},
      {"button.contentItem.color", "#FF112233"},
      {"button.background.color", "#FF3E65FF"}},
     {"button.icon.color", "content.color"}},
};

class EstrelButtonRecolour : public EstrelApplication, public testing::WithParamInterface<Recolour>
{
protected:
    // One binding under watch. The flag is only ever set, so a binding with several reads that
    // fire is still listed once.
    struct Watched
    {
        std::string name;
        bool notified = false;
    };

    // Every binding of every object that the engine created in the application, named after the
    // button's parts where it belongs to one of them.
    void watchBindings()
    {
        VelSkivControl *control = this->control();
        // A failed ASSERT leaves only this helper, not the test that called it; the caller has to
        // ask for a fatal failure itself.
        ASSERT_NE(control, nullptr);
        const VelMorlEvaluation border = engine->evaluate(root.get(), "button.background.children[0]");
        ASSERT_TRUE(border.ok() && border.value.isObject());
        // Keyed by address, as the parts are told apart by identity: the fill and the border are
        // both rectangles and would otherwise share a type name. Objects not listed here go by
        // their type name.
        const std::map<const VelObject *, std::string> parts = {{control, "button"},
                                                                {control->contentItem(), "content"},
                                                                {control->background(), "background"},
                                                                {border.value.object(), "border"}};
        // Walks the tree with an explicit stack. The order of the visit does not matter, since the
        // names are sorted before they are compared.
        std::vector<VelObject *> pending = {root.get()};
        while (!pending.empty()) {
            VelObject *object = pending.back();
            pending.pop_back();
            pending.insert(pending.end(), object->children().begin(), object->children().end());
            const auto part = parts.find(object);
            const std::string owner = part != parts.end() ? part->second : VelMorlEngine::objectLabel(*object).typeName;
            for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(object)) {
                VelMorlBindingOutcome outcome;
                // Run for its list of reads only: the pairs of sender and signal that the binding
                // depends on in its present state.
                probe.runInterpreted(outcome);
                m_watched.push_back(std::make_unique<Watched>(Watched{owner + "." + probe.name()}));
                // The lambdas keep this pointer. It stays valid while `m_watched` grows because
                // the vector holds pointers: a reallocation moves those, not the objects.
                Watched *watched = m_watched.back().get();
                for (const auto &[sender, signal] : outcome.reads)
                    m_connections.push_back(
                        VelObject::connect(sender, signal, sender, [watched](void **) { watched->notified = true; }));
            }
        }
    }

    std::vector<std::string> notifiedBindings() const
    {
        std::vector<std::string> names;
        for (const auto &watched : m_watched)
            if (watched->notified)
                names.push_back(watched->name);
        // The comparison is of whole vectors, so order counts: "border.border.color" comes before
        // "button.icon.color", as in the rows.
        std::sort(names.begin(), names.end());
        return names;
    }

    void TearDown() override
    {
        // Disconnected first because the lambdas point into `m_watched`, which as a member of this
        // class is destroyed before the members of the base.
        for (const VelConnection &connection : m_connections)
            VelObject::disconnect(connection);
        EstrelApplication::TearDown();
    }

private:
    std::vector<std::unique_ptr<Watched>> m_watched;
    std::vector<VelConnection> m_connections;
};

TEST_P(EstrelButtonRecolour, ReevaluatesWhatReadTheChangeAndNothingElse)
{
    const Recolour &c = GetParam();
    ASSERT_TRUE(load(c.source)) << testing::PrintToString(errors());
    // Has to follow the load, since there are no bindings before it, and precede the change, whose
    // signals would otherwise go unseen.
    watchBindings();
    ASSERT_FALSE(HasFatalFailure());

    act(c.change);
    for (const auto &[expression, expected] : c.after)
        EXPECT_EQ(eval(expression), expected) << expression;
    // Equality, not inclusion: a binding notified without need fails the row just as a missing one
    // does.
    EXPECT_EQ(notifiedBindings(), c.reevaluated);

    const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
    EXPECT_THAT(check.mismatches, testing::ElementsAre());
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelButtonRecolour, testing::ValuesIn(recolours),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
