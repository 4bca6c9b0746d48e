/*
 * Reads, writes and looks up the members of any described class through type-erased pointers. A
 * lookup searches the type's own entries and then those of its base, converting the instance
 * pointer on the way, and gives an empty binding when nothing matches. Reading takes each key of a
 * JSON object through FindField to BoundField::Read, which refuses what content may not set and
 * undoes a value out of range. Writing puts the fields of the furthest base first.
 */
#include "engine/core/Type.h"

namespace gridlash {

namespace {

void CheckWithin(const Json& value, const Range& range) {
    if (value.IsNumber()) {
        const double number = value.AsNumber();
        // Negated so that NaN, which fails both comparisons, is refused too.
        if (!(number >= range.lowest && number <= range.highest))
            throw ContentError("{} is not within {} to {}", value.Dump(), range.lowest, range.highest);
    } else if (value.IsList()) {
        // Goes into lists of lists as well; a value that is neither a number nor a list passes.
        for (const Json& entry : value.AsList()) CheckWithin(entry, range);
    }
}

}  // namespace

void BoundField::Read(const Json& json, const ReadContext& context) const {
    Within(info->name, [&] {
        if (!info->settable) throw ContentError("only the running game sets this");
        if (!info->range) {
            info->value->read(info->locate(*info, instance), json, context);
            return;
        }
        // A value out of range is not taken: a saved record keeps its default instead.
        const Json before = Write();
        info->value->read(info->locate(*info, instance), json, context);
        // The check looks at the value written back from the field, so it judges what the field
        // now holds and not the JSON that came in.
        try {
            CheckWithin(Write(), *info->range);
        } catch (const ContentError&) {
            info->value->read(info->locate(*info, instance), before, context);
            throw;
        }
    });
}

Json BoundField::Write() const {
    return info->locate ? info->value->write(info->locate(*info, instance)) : info->compute(*info, instance);
}

bool TypeInfo::Is(std::string_view typeName) const {
    return name == typeName || (base && base->Is(typeName));
}

BoundField TypeInfo::FindField(std::string_view fieldName, void* instance) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return {&field, instance};
    }
    // A base part may lie at another address than the whole, so the pointer must be converted.
    // Null stays null, which lets a lookup by name alone go without an instance. A field here
    // hides one of the same name in the base.
    return base ? base->FindField(fieldName, toBase(instance)) : BoundField();
}

BoundOperation TypeInfo::FindOperation(std::string_view operationName, void* instance) const {
    for (const OperationInfo& operation : operations) {
        if (operation.name == operationName) return {&operation, instance};
    }
    return base ? base->FindOperation(operationName, toBase(instance)) : BoundOperation();
}

std::vector<std::string_view> TypeInfo::Needs() const {
    std::vector<std::string_view> all = base ? base->Needs() : std::vector<std::string_view>();
    all.insert(all.end(), needs.begin(), needs.end());
    return all;
}

void TypeInfo::Read(void* instance, const Json& json, const ReadContext& context) const {
    for (const auto& [key, value] : json.AsObject()) {
        const BoundField field = FindField(key, instance);
        // Leniently, unknown keys and fields that content may not set are passed over; strictly,
        // both end in a ContentError.
        if (context.lenient && (!field || !field.info->settable)) continue;
        if (!field) throw ContentError("{} has no field \"{}\"", name, key);
        if (context.replaced) {
            // In a lenient read without `replaced`, null leaves the field as it was.
            ReadPart(context, key, [&](const ReadContext& part) { field.Read(value, part); });
        } else if (!context.lenient || !value.IsNull()) {
            field.Read(value, context);
        }
    }
}

void TypeInfo::CheckRequired(void* instance) const {
    // Waiving skips the whole chain above, not just the nearest base, because the checks further
    // up are reached only through this call.
    if (base && !waivesBaseRequirements) base->CheckRequired(toBase(instance));
    for (const FieldInfo& field : fields) {
        if (field.isSet && !field.isSet(field.locate(field, instance)))
            throw ContentError("{}: this must be set", field.name);
    }
}

Json TypeInfo::Write(const void* instance) const {
    void* readOnly = const_cast<void*>(instance);
    Json::Members members = base ? base->Write(toBase(readOnly)).AsObject() : Json::Members();
    for (const FieldInfo& field : fields)
        members.emplace_back(field.name, BoundField{&field, readOnly}.Write());
    return members;
}

}  // namespace gridlash
