#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/url.h>
#include <velk/morl/import_resolver.h>
#include <velk/morl/located_error.h>
#include <velk/morl/test_clock.h>
#include <velk/morl/value.h>
#include <velk/morl/value_print_form.h>

class VelMorlDocumentCache;
class VelMorlInputSimulator;
struct VelMorlTypeEntry;

// A property that a document (or the document behind the object's type) binds or sets on an object, as the
// runner lists it: its name as written ("width", "border.width", "Estrel.theme") and its current value.
struct VelMorlAssignedProperty
{
    std::string name;
    VelMorlValue value;
};

// The result of evaluating script text: the value, or why there is none.
struct VelMorlEvaluation
{
    VelMorlValue value;
    std::optional<VelMorlLocatedError> error;
    // A syntax error (as opposed to a failure while running).
    bool syntaxError = false;

    bool ok() const { return !error.has_value(); }
};

// One Morl engine: its import paths with the import resolver and the plugins it loaded, the documents it
// has compiled, its singletons and its clock. Everything runs on the thread that made the engine: the engine,
// the objects it creates and what they set off, and the state the runtime keeps beside them (attached objects,
// locations, nesting depths), which is per thread. Engines on different threads run apart; only the registries
// that libraries fill as they load (types, modules, meta-types, resources) are shared by the whole process.
//
// Objects created from documents must be destroyed before their engine: their meta-objects, bindings and
// code belong to the engine's documents and plugins. The engine destroys its singletons, forgets its
// documents and then unloads its plugins in the reverse order of loading.
class VEL_EXPORT VelMorlEngine
{
public:
    // Import paths are searched in order, before the built-in modules' resources.
    explicit VelMorlEngine(std::vector<std::string> importPaths = {});
    ~VelMorlEngine();
    VEL_DISABLE_COPY(VelMorlEngine)

    const std::vector<std::string> &importPaths() const { return m_resolver.importPaths(); }
    VelMorlImportResolver &importResolver() { return m_resolver; }
    VelMorlPluginLoader &pluginLoader() { return m_resolver.pluginLoader(); }
    VelMorlTestClock &clock() { return m_clock; }

    // The style that `import VelkSkiv.Controls` stands for, as the runner's --style chose it (empty: not
    // chosen here). The controls layer installs the module redirect that reads it, from an initializer.
    const std::string &styleName() const { return m_styleName; }
    void setStyleName(std::string name) { m_styleName = std::move(name); }

    // Functions that higher layers register (from static initialisers) to set up every new engine: module
    // redirects, say. They run at the end of the engine's constructor, in the order registered.
    using Initializer = void (*)(VelMorlEngine &engine);
    static void addInitializer(Initializer initializer);

    // Work that a higher layer defers until values are read (the items' pending layouts), registered from a
    // static initialiser. It runs when the outermost operation of the engines begins and when it ends: a
    // creation from a component, an evaluation, a clock advance, a simulated input action (each holds an
    // OperationScope); and before assignedProperties() reads values.
    using DeferredWork = void (*)();
    static void addDeferredWork(DeferredWork work);
    static void runDeferredWork();
    class VEL_EXPORT OperationScope
    {
    public:
        OperationScope();
        ~OperationScope();
        VEL_DISABLE_COPY(OperationScope)
    };

    // The engine that created the object, or that created the nearest ancestor it created; null for none.
    static VelMorlEngine *engineOf(const VelObject *object);

    // The singleton of a registered type, created on first use and owned by the engine.
    VelObject *singleton(const VelMorlTypeEntry *type);

    // The input simulation hook (VelMorlInputSimulator::instance()).
    VelMorlInputSimulator *inputSimulator() const;

    // Evaluates script text (an expression, assignments included) in the context of an object that the
    // engine created: names resolve as in a binding of the object's outermost declaration. An assignment
    // replaces the target's binding, as assignments in handlers do. Nothing read is tracked.
    VelMorlEvaluation evaluate(VelObject *scope, std::string_view expression);
    // Evaluates exactly one plain assignment, `TARGET = VALUE` with VALUE one expression (no comma operator,
    // nothing after it), as evaluate would; a value that the target cannot take is an error, not a warning.
    VelMorlEvaluation assign(VelObject *scope, std::string_view assignment);

    // The object with the id in the context of the object's outermost declaration (an id of the document
    // that declared it, or of the contexts that document's components come from); null when there is none.
    VelObject *objectById(VelObject *scope, std::string_view id) const;

    // What documents bind or set on the object, in document order (the type's document first), read now.
    std::vector<VelMorlAssignedProperty> assignedProperties(const VelObject *object) const;
    // The type name of the object's outermost declaration (its last segment: "Button" for `T.Button`) and
    // its id there; the class name and no id for objects the engine did not create.
    static VelMorlObjectLabel objectLabel(const VelObject &object);
    // Whether the engine created the object from a document.
    static bool isDocumentObject(const VelObject *object);
    // velMorlPrintForm with objects labelled by objectLabel.
    static std::string printForm(const VelMorlValue &value);

private:
    VelMorlImportResolver m_resolver;
    VelMorlTestClock m_clock;
    std::string m_styleName;
    // The compiled documents; the runtime's own (see runtime/document_cache.h).
    std::unique_ptr<VelMorlDocumentCache> m_documents;
    friend VelMorlDocumentCache &velMorlDocumentCache(VelMorlEngine &engine);
    std::vector<std::pair<const VelMorlTypeEntry *, std::unique_ptr<VelObject>>> m_singletons;
};
