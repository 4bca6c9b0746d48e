/*
 * Turns a path in a template into an object, in a search that widens by one ancestor at a time and
 * ends in a ContentError if nothing matches.
 */
#include "engine/scene/Reference.h"

#include "engine/scene/Component.h"

namespace gridlash {

Object& ResolveReference(std::string_view path, const ReadContext& context) {
    if (!context.object) throw ContentError("only a template can refer to an object such as \"{}\"", path);
    if (path == ".") return *context.object;
    if (path == ".." && context.object->Parent()) return *context.object->Parent();

    for (Object* scope = context.object; scope; scope = scope->Parent()) {
        if (Object* found = scope->FindDescendant(path)) return *found;
        if (scope->Name() == path) return *scope;
        // Tested last, so the root itself is still searched but nothing above it.
        if (scope == context.root) break;
    }
    throw ContentError("there is no object \"{}\"", path);
}

}  // namespace gridlash
