#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <velk/metaobject.h>
#include <velk/morl/plugin_loader.h>
#include <velk/morl/registration.h>
#include <velk/morl/type_registry.h>
#include <velk/controls/theme.h>

#include "../platform/controls/scoped_environment.h"
#include "estrel_plugin.h"
#include "estrel_style.h"

namespace {

// The engine's registrations while the object lives, as "+ what" and "- what".
class RegistrationLog
{
public:
    RegistrationLog()
        : m_previous(velMorlSetRegistrationObserver([this](const char *what, bool registered) {
              events.push_back(std::string(registered ? "+ " : "- ") + what);
          }))
    {}
    ~RegistrationLog() { velMorlSetRegistrationObserver(std::move(m_previous)); }
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;

private:
    VelMorlRegistrationObserver m_previous;
};

TEST(EstrelPluginRegistration, VersionsAndTheUncreatableAttachedTypeInOrder)
{
    VelMorlPluginLoader loader;
    RegistrationLog log;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    std::vector<std::string> registration = log.take();
    // What the library's initialisers registered comes first; the module's registration follows.
    const auto first = std::find(registration.begin(), registration.end(), "+ version VelkSkiv.Controls.Estrel 2.0");
    EXPECT_EQ(std::vector<std::string>(first, registration.end()), (std::vector<std::string>{
                                                                       "+ version VelkSkiv.Controls.Estrel 2.0",
                                                                       "+ version VelkSkiv.Controls.Estrel 2.254",
                                                                       "+ version VelkSkiv.Controls.Estrel 6.0",
                                                                       "+ type VelkSkiv.Controls.Estrel Estrel",
                                                                       "+ version VelkSkiv.Controls.Estrel 6.6",
                                                                   }));

    const VelMorlTypeRegistry &registry = VelMorlTypeRegistry::instance();
    EXPECT_EQ(registry.moduleVersions(estrelModule), (std::vector<VelMorlVersion>{{2, 0}, {2, 254}, {6, 0}, {6, 6}}));
    const VelMorlTypeEntry *estrel = registry.findType(estrelModule, "Estrel", {2, 0});
    ASSERT_NE(estrel, nullptr);
    EXPECT_STREQ(estrel->metaObject()->className(), "VelSkivEstrelStyle");
    EXPECT_EQ(estrel->addedIn, VelMorlVersion(2, 0));
    EXPECT_EQ(estrel->registeredVersion(), VelMorlVersion(6, 0));
    EXPECT_EQ(registry.findType(estrelModule, "Estrel", {1, 15}), nullptr);
    EXPECT_TRUE(estrel->isAttached());
    EXPECT_FALSE(estrel->creatable);
    EXPECT_EQ(estrel->noCreationReason, "");
    EXPECT_EQ(estrel->createObject(nullptr), nullptr);
    const VelMorlPrivate::RegisterTypeAndRevisions &record = estrel->record;
    EXPECT_EQ(record.structVersion, 3);
    EXPECT_STREQ(record.typeId.name(), "VelSkivEstrelStyle*");
    EXPECT_STREQ(record.listId.name(), "VelMorlListProperty<VelSkivEstrelStyle>");
    EXPECT_EQ(record.objectSize, int(sizeof(VelSkivEstrelStyle)));
    EXPECT_EQ(record.classInfoMetaObject, record.metaObject);
    EXPECT_EQ(record.attachedPropertiesMetaObject, record.metaObject);
    EXPECT_EQ(record.parserStatusCast, -1);
    EXPECT_EQ(record.valueSourceCast, -1);
    EXPECT_EQ(record.valueInterceptorCast, -1);
    EXPECT_EQ(record.finalizerCast, -1);
    ASSERT_NE(record.customParserFactory, nullptr);
    EXPECT_EQ(record.customParserFactory(), nullptr);
    EXPECT_EQ(record.extension, nullptr);

    // The creation function builds a style object without parent in the given memory.
    ASSERT_NE(record.create, nullptr);
    void *memory = ::operator new(std::size_t(record.objectSize));
    record.create(memory, record.userdata);
    auto *created = static_cast<VelObject *>(memory);
    EXPECT_EQ(created->parent(), nullptr);
    EXPECT_STREQ(created->effectiveMetaObject()->className(), "VelSkivEstrelStyle");
    EXPECT_EQ(created->property("theme").toInt(), 0);
    delete created;

    // Attached to any object, as its child.
    VelObject owner;
    VelObject *style = estrel->attachedObject(&owner);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->parent(), &owner);
    EXPECT_STREQ(style->effectiveMetaObject()->className(), "VelSkivEstrelStyle");
    delete style;

    loader.unloadAll();
    EXPECT_FALSE(registry.hasModule(estrelModule));
}

TEST(EstrelPluginRegistration, FirstImportPreparesTheControlSetsTheme)
{
    ScopedEnvironment env;
    env.set("VELK_SKIV_CONTROLS_CONF", std::nullopt);
    VelSkivTheme *theme = VelSkivTheme::instance();
    theme->setFont(VelSkivTheme::Navigation, VelFont::defaultFont());
    VelMorlPluginLoader loader;
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    EXPECT_EQ(theme->font(VelSkivTheme::Navigation).pixelSize(), 24);
    EXPECT_EQ(theme->font(VelSkivTheme::Navigation).weight(), 300);
    loader.unloadAll();
}

} // namespace
