#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/document_type.h"

// Turns a document's syntax tree into its objects' plans: the type of every object, the meta-objects of
// the objects that declare members, the id scopes, and the target of every member. Errors are collected
// with their places; names in script are resolved afterwards (VelMorlNameResolver).
class VelMorlDocumentAnalysis
{
public:
    VelMorlDocumentAnalysis(VelMorlEngine &engine, VelMorlDocumentType &type, std::vector<VelMorlLocatedError> &errors);
    void run();

private:
    using Node = VelMorlDocumentType::Node;
    using Target = VelMorlDocumentType::Target;
    using Member = VelMorlDocumentType::Member;
    using MemberKind = VelMorlDocumentType::MemberKind;

    void error(VelMorlLocation loc, std::string message);
    int newScope(int parent);
    int addNode(const VelMorlObject &object, int parent, int scope);
    int analyze(const VelMorlObject &object, int parent, int scope);
    int analyzeComponent(const VelMorlObject &content, const VelMorlObject *declaration, int parent, int scope);
    bool resolveType(int index);
    void declare(int index);
    void analyzeMembers(int index);
    std::optional<Target> resolveTarget(int index, const std::vector<std::string> &names, VelMorlLocation loc,
                                        bool handler);
    void addAssignment(int index, const VelMorlBinding &binding, bool declaration);
    void addHandler(int index, const VelMorlBinding &binding);
    void addObjectValue(int index, Member &member, const VelMorlBinding &binding);
    void addChild(int index, const VelMorlMember &member);
    int inlineComponent(const std::string &name, VelMorlLocation loc);
    std::optional<VelMorlTypeRef> lookupType(const std::vector<std::string> &segments, VelMorlLocation loc);
    std::shared_ptr<VelMorlDocumentType> documentOf(const VelMorlTypeRef &ref, const std::string &typeName,
                                                    VelMorlLocation loc);
    // The native type whose attached objects a type name reaches: its own, or for a type a document defines,
    // the one at the document's root; null when there is none.
    const VelMorlTypeEntry *attachingType(const VelMorlTypeRef &ref, const std::string &typeName, VelMorlLocation loc);
    std::optional<int> declaredTypeId(const VelMorlTypeName &type);
    void collectInlineComponents(const VelMorlObject &object);

    VelMorlEngine &m_engine;
    VelMorlDocumentType &m_type;
    std::vector<VelMorlLocatedError> &m_errors;
    std::unordered_map<const VelMorlBinding *, int> m_bindingIndex;
    std::map<std::string, const VelMorlObject *, std::less<>> m_inlineDefinitions;
    std::map<std::string, int, std::less<>> m_inlineNodes;
    std::set<std::string, std::less<>> m_inlineInProgress;
};

// The native type that in the end creates objects of a node.
const VelMorlTypeEntry *velMorlNativeTypeOf(const VelMorlDocumentType::Node &node);
// A literal that can never convert to a property of the type (or of the enumeration, when the property is
// one): the error message, else none.
std::optional<std::string> velMorlLiteralMismatch(const VelMorlDocument &document, VelMorlNodeId expr, int typeId,
                                                  const VelMetaEnum *enumeration = nullptr);
// The enumeration key of a type (on the type or its attached object's class).
std::optional<int> velMorlEnumValue(const VelMorlTypeEntry *type, std::string_view key);
