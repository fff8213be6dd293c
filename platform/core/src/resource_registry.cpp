/*
 * Holds the process-wide list of resource sets and answers lookups across them as if they were one
 * tree. Registration validates the tables, appends the set under the lock and tells the observer
 * once the lock is released. Lookups turn the given path into a resource path, take the same lock
 * and walk the sets through overlay(), latest first. Sets refer to the caller's tables without
 * copying them, so these must stay valid until the set is unregistered.
 */
#include <velk/resource.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include <velk/log.h>
#include <velk/resource_tree.h>

const unsigned char velk_resourceFeatureZlib = 0x40;

namespace {

// The mutex guards the sets and the observer; the counter is atomic so that it can be read without
// the lock.
struct Registry
{
    std::mutex mutex;
    std::vector<VelResourceTree> sets; // in the order of registration
    VelResourceRegistrationObserver observer;
    std::atomic<std::uint64_t> changes{0};
};

// Never destroyed: libraries unregister their sets from their own static destructors at exit, which may run
// after this library's.
Registry &registry()
{
    static Registry *instance = new Registry;
    return *instance;
}

// Both numbers are handled alike afterwards: a node's own flag, not the version, tells whether its
// file is packed.
bool knownVersion(int version)
{
    return version == VelResourceTree::FormatVersion ||
           version == VelResourceTree::FormatVersion + velk_resourceFeatureZlib;
}

std::string versionText(int version) { return "version " + std::to_string(version) + " is not known"; }

bool refuse(std::string_view prefix, std::string_view reason)
{
    velWarning(std::string(prefix) + std::string(reason));
    return false;
}

void notify(bool registered, int version, const unsigned char *tree)
{
    // Copied under the lock and called outside it: the mutex is not recursive, so an observer that
    // looked up a resource would otherwise deadlock.
    VelResourceRegistrationObserver observer;
    {
        std::lock_guard lock(registry().mutex);
        observer = registry().observer;
    }
    if (observer)
        observer(registered, version, tree);
}

// The pointer leads into the registry's vector, so it is good only while the lock is held; a
// registration may move the elements.
struct Found
{
    const VelResourceTree *set;
    std::uint32_t node;
};

// Calls visit with each set's node at the path, latest set first, as long as earlier sets show through: a file
// hides whatever earlier sets hold at or below its path. The registry's lock must be held.
template <typename Visit>
void overlay(const std::string &path, Visit visit)
{
    const auto &sets = registry().sets;
    for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
        // If a later set has a file "a" and an earlier one has "a/b", a lookup of "a/b" ends at
        // the later set with nothing found.
        bool fileOnPath = false;
        const auto node = set->find(path, &fileOnPath);
        if (fileOnPath)
            return;
        if (!node)
            continue;
        // Only a directory lets earlier sets add to it; a file ends the walk.
        if (!visit(Found{&*set, *node}) || !set->isDirectory(*node))
            return;
    }
}

// The node of the latest set holding the path.
std::optional<Found> resolve(const std::string &path)
{
    std::optional<Found> found;
    overlay(path, [&](const Found &f) {
        found = f;
        return false;
    });
    return found;
}

} // namespace

bool velRegisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                             const unsigned char *data)
{
    const std::string_view prefix = "velRegisterResourceData: resource set refused: ";
    if (!knownVersion(version))
        return refuse(prefix, versionText(version));
    std::string error;
    // Validated before locking, because inflating packed files may take long and would hold up
    // lookups.
    std::optional<VelResourceTree> set = VelResourceTree::fromTables(tree, names, data, &error);
    if (!set)
        return refuse(prefix, error);
    {
        std::lock_guard lock(registry().mutex);
        registry().sets.push_back(*set);
        registry().changes.fetch_add(1, std::memory_order_release);
    }
    notify(true, version, tree);
    return true;
}

bool velUnregisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                               const unsigned char *data)
{
    const std::string_view prefix = "velUnregisterResourceData: ";
    if (!knownVersion(version))
        return refuse(prefix, versionText(version));
    {
        std::lock_guard lock(registry().mutex);
        auto &sets = registry().sets;
        // Matched by table address, not by content, and from the end: of a set registered twice,
        // the later registration goes first.
        const auto match = std::find_if(sets.rbegin(), sets.rend(), [&](const VelResourceTree &set) {
            return set.treeTable() == tree && set.namesTable() == names && set.dataTable() == data;
        });
        if (match == sets.rend())
            return refuse(prefix, "no resource set is registered with these tables");
        sets.erase(std::next(match).base());
        registry().changes.fetch_add(1, std::memory_order_release);
    }
    notify(false, version, tree);
    return true;
}

// Hands back the previous observer, so the caller can restore it.
VelResourceRegistrationObserver velSetResourceRegistrationObserver(VelResourceRegistrationObserver observer)
{
    std::lock_guard lock(registry().mutex);
    std::swap(registry().observer, observer);
    return observer;
}

// Counts registrations and removals alike, so it grows even when a set is added and taken away
// again.
std::uint64_t velResourceSetChanges() { return registry().changes.load(std::memory_order_acquire); }

bool VelResource::exists(std::string_view pathOrUrl)
{
    const auto path = resourcePath(pathOrUrl);
    std::lock_guard lock(registry().mutex);
    return path && resolve(*path);
}

bool VelResource::isDirectory(std::string_view pathOrUrl)
{
    const auto path = resourcePath(pathOrUrl);
    std::lock_guard lock(registry().mutex);
    const auto found = path ? resolve(*path) : std::nullopt;
    return found && found->set->isDirectory(found->node);
}

std::vector<std::string> VelResource::entryList(std::string_view pathOrUrl)
{
    const auto path = resourcePath(pathOrUrl);
    std::vector<std::string> names;
    if (!path)
        return names;
    std::lock_guard lock(registry().mutex);
    overlay(*path, [&](const Found &f) {
        std::vector<std::string> more = f.set->entryList(f.node);
        names.insert(names.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        return true;
    });
    // std::unique() drops only neighbouring duplicates, hence the sort: {a, c} and {b, c} from two
    // sets become a, b, c, c and then a, b, c.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool VelResource::read(std::string_view pathOrUrl, std::string *contents)
{
    const auto path = resourcePath(pathOrUrl);
    // Held until the contents are copied or inflated, since the found set must stay in place.
    std::lock_guard lock(registry().mutex);
    const auto found = path ? resolve(*path) : std::nullopt;
    return found && found->set->read(found->node, contents);
}
