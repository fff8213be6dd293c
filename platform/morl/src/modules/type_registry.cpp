#include <velk/morl/type_registry.h>

#include <algorithm>
#include <charconv>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/object.h>

#include "modules/registration_observer.h"
#include "runtime/attached_objects.h"

namespace {

void warn(std::string_view uri, const std::string &text)
{
    velWarning("morl: module \"" + std::string(uri) + "\": " + text);
}

std::string typeEvent(const VelMorlTypeEntry &entry) { return "type " + entry.module + ' ' + entry.elementName; }

// Fills the entry's names, creatability, attached-ness and version from the record and its class infos;
// false after a warning when the record contradicts itself.
bool readRecord(const VelMorlPrivate::RegisterTypeAndRevisions &record, VelMorlTypeEntry &entry)
{
    const VelMetaObject *infos = record.classInfoMetaObject ? record.classInfoMetaObject : record.metaObject;
    const auto info = [infos](std::string_view key) -> std::optional<std::string> {
        if (infos->indexOfClassInfo(key) < 0)
            return std::nullopt;
        return infos->classInfoValue(key);
    };

    entry.record = record;
    entry.module = record.uri;
    entry.record.uri = entry.module.c_str();
    entry.record.elementName = nullptr;
    entry.record.noCreationReason = nullptr;

    entry.elementName = record.elementName ? record.elementName : info("MORL.Element").value_or("");
    const std::string className = record.metaObject->className();

    if (const auto added = info("MORL.AddedInVersion")) {
        int encoded = -1;
        const auto [end, ec] = std::from_chars(added->data(), added->data() + added->size(), encoded);
        if (ec != std::errc() || end != added->data() + added->size() || encoded < 0) {
            warn(entry.module, "type " + className + " has an invalid MORL.AddedInVersion \"" + *added + '"');
            return false;
        }
        entry.addedIn = VelMorlVersion::fromEncoded(encoded);
    } else {
        entry.addedIn = entry.registeredVersion();
    }

    if (info("MORL.Attached") && !entry.isAttached()) {
        warn(entry.module, "type " + className + " declares attached properties but gives no attached-object factory");
        return false;
    }

    if (record.noCreationReason) {
        entry.noCreationReason = record.noCreationReason;
    } else if (info("MORL.Creatable") == "false") {
        entry.noCreationReason = info("MORL.UncreatableReason").value_or("");
    } else if (entry.isSingleton()) {
        entry.noCreationReason = entry.elementName + " is a singleton";
    } else if (!record.create || record.objectSize <= 0) {
        entry.noCreationReason = entry.elementName + " cannot be created";
    } else {
        entry.creatable = true;
    }
    return true;
}

bool sameType(const VelMorlTypeEntry &a, const VelMorlTypeEntry &b)
{
    return a.metaObject() == b.metaObject() && a.elementName == b.elementName && a.addedIn == b.addedIn;
}

} // namespace

VelObject *VelMorlTypeEntry::createObject(VelObject *parent) const
{
    if (!creatable)
        return nullptr;
    void *memory = ::operator new(std::size_t(record.objectSize));
    record.create(memory, record.userdata);
    auto *object = static_cast<VelObject *>(memory);
    if (parent)
        object->setParent(parent);
    return object;
}

VelObject *VelMorlTypeEntry::attachedObject(VelObject *attachee) const { return velMorlAttachedObject(attachee, this); }

std::optional<int> VelMorlTypeEntry::enumValue(std::string_view key) const
{
    std::string_view enumName;
    if (const auto dot = key.rfind('.'); dot != std::string_view::npos) {
        enumName = key.substr(0, dot);
        key = key.substr(dot + 1);
    }
    for (int i = 0; i < metaObject()->enumeratorCount(); ++i) {
        const VelMetaEnum *e = metaObject()->enumerator(i);
        if (!enumName.empty() && e->name() != enumName)
            continue;
        bool ok = false;
        const int value = e->keyToValue(key, &ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

VelMorlTypeRegistry &VelMorlTypeRegistry::instance()
{
    // Never destroyed: libraries unregister from their static destructors, after this one's would have run.
    static auto *registry = new VelMorlTypeRegistry;
    return *registry;
}

void VelMorlTypeRegistry::registerModuleVersion(std::string_view uri, VelMorlVersion version)
{
    if (uri.empty() || !version.isValid()) {
        warn(uri, "invalid module version " + std::to_string(version.major) + '.' + std::to_string(version.minor));
        return;
    }
    auto &versions = m_modules[std::string(uri)].versions;
    const auto at = std::lower_bound(versions.begin(), versions.end(), version);
    if (at == versions.end() || *at != version)
        versions.insert(at, version);
    velMorlNotifyRegistration("version " + std::string(uri) + ' ' + version.toString(), true);
}

std::vector<VelMorlVersion> VelMorlTypeRegistry::moduleVersions(std::string_view uri) const
{
    const auto it = m_modules.find(uri);
    return it == m_modules.end() ? std::vector<VelMorlVersion>() : it->second.versions;
}

bool VelMorlTypeRegistry::hasModule(std::string_view uri) const { return m_modules.find(uri) != m_modules.end(); }

const VelMorlTypeEntry *VelMorlTypeRegistry::registerType(const VelMorlPrivate::RegisterTypeAndRevisions &record)
{
    const std::string_view uri = record.uri ? record.uri : "";
    if (record.structVersion != 3) {
        warn(uri, "unsupported type registration record version " + std::to_string(record.structVersion));
        return nullptr;
    }
    if (uri.empty() || !record.metaObject) {
        warn(uri, "type registration without module or meta-object");
        return nullptr;
    }
    auto entry = std::make_unique<VelMorlTypeEntry>();
    if (!readRecord(record, *entry))
        return nullptr;

    Module &module = m_modules[std::string(uri)];
    for (const auto &existing : module.types) {
        if (sameType(*existing, *entry))
            return existing.get();
        if (!entry->elementName.empty() && existing->elementName == entry->elementName &&
            existing->addedIn == entry->addedIn) {
            warn(uri, "type " + entry->elementName + ' ' + entry->addedIn.toString() + " is already registered as " +
                          existing->metaObject()->className());
            return nullptr;
        }
    }
    module.types.push_back(std::move(entry));
    velMorlNotifyRegistration(typeEvent(*module.types.back()), true);
    return module.types.back().get();
}

void VelMorlTypeRegistry::removeEntry(Module &module, std::size_t index)
{
    const std::unique_ptr<VelMorlTypeEntry> entry = std::move(module.types[index]);
    module.types.erase(module.types.begin() + std::ptrdiff_t(index));
    velMorlNotifyRegistration(typeEvent(*entry), false);
}

bool VelMorlTypeRegistry::unregisterType(const VelMorlPrivate::RegisterTypeAndRevisions &record)
{
    const auto it = record.uri ? m_modules.find(std::string_view(record.uri)) : m_modules.end();
    if (it == m_modules.end())
        return false;
    bool removed = false;
    for (std::size_t i = it->second.types.size(); i-- > 0;) {
        if (it->second.types[i]->metaObject() == record.metaObject) {
            removeEntry(it->second, i);
            removed = true;
        }
    }
    return removed;
}

void VelMorlTypeRegistry::removeModule(std::string_view uri)
{
    const auto it = m_modules.find(uri);
    if (it == m_modules.end())
        return;
    // Latest first, the reverse of registration.
    for (std::size_t i = it->second.types.size(); i-- > 0;)
        removeEntry(it->second, i);
    m_modules.erase(it);
}

const VelMorlTypeEntry *VelMorlTypeRegistry::findType(std::string_view uri, std::string_view name,
                                                      VelMorlVersion version) const
{
    const auto it = m_modules.find(uri);
    if (it == m_modules.end() || name.empty())
        return nullptr;
    const VelMorlTypeEntry *best = nullptr;
    for (const auto &entry : it->second.types) {
        if (entry->elementName != name || (version.isValid() && entry->addedIn > version))
            continue;
        if (!best || entry->addedIn > best->addedIn)
            best = entry.get();
    }
    return best;
}

const VelMorlTypeEntry *VelMorlTypeRegistry::findByMetaObject(const VelMetaObject *metaObject) const
{
    for (const auto &[uri, module] : m_modules)
        for (const auto &entry : module.types)
            if (entry->metaObject() == metaObject)
                return entry.get();
    return nullptr;
}

std::vector<const VelMorlTypeEntry *> VelMorlTypeRegistry::types(std::string_view uri) const
{
    std::vector<const VelMorlTypeEntry *> result;
    if (const auto it = m_modules.find(uri); it != m_modules.end())
        for (const auto &entry : it->second.types)
            result.push_back(entry.get());
    return result;
}
