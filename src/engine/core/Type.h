#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Codec.h"

namespace gridlash {

/// What is known of one type of value, without knowing the type.
struct ValueInfo {
    const std::type_info& type;
    /// These three are missing for a type that has no JSON form.
    void (*read)(void* value, const Json&, const ReadContext&) = nullptr;
    Json (*write)(const void* value) = nullptr;
    std::shared_ptr<void> (*make)() = nullptr;
};

template <class T>
inline constexpr ValueInfo valueInfo{typeid(T)};

template <Encodable T>
inline constexpr ValueInfo valueInfo<T>{
    typeid(T),
    [](void* value, const Json& json, const ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), json, context);
    },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    []() -> std::shared_ptr<void> {
        return {new T{}, +[](void* value) { delete static_cast<T*>(value); }};
    }};

/// The values of a number that make sense for content, both ends included.
struct Range {
    double lowest;
    double highest;
};

struct FieldInfo {
    std::string_view name;
    const ValueInfo* value;
    bool settable;
    detail::ErasedMember member;
    /// Where the value is kept; missing for a computed one, which has `compute` instead.
    void* (*locate)(const FieldInfo&, void* instance);
    Json (*compute)(const FieldInfo&, void* instance);
    /// Present for a field that a template must set: tells whether the value is set.
    bool (*isSet)(const void* value) = nullptr;
    /// Present where content could ask for more than the game can give, such as a count that builds things.
    std::optional<Range> range;
};

struct OperationInfo {
    std::string_view name;
    /// Missing when the operation takes no argument.
    const ValueInfo* argument;
    detail::ErasedMember method;
    void (*call)(const OperationInfo&, void* instance, void* argument);
};

/// A field of one instance.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* instance = nullptr;

    explicit operator bool() const { return info != nullptr; }
    void Read(const Json& json, const ReadContext& context) const;
    Json Write() const;

    /// The value itself, if it is a stored T.
    template <class T>
    T* As() const {
        const bool matches = info && info->locate && info->value->type == typeid(T);
        return matches ? static_cast<T*>(info->locate(*info, instance)) : nullptr;
    }
};

/// An operation of one instance.
struct BoundOperation {
    const OperationInfo* info = nullptr;
    void* instance = nullptr;

    explicit operator bool() const { return info != nullptr; }
    void Call(void* argument = nullptr) const { info->call(*info, instance, argument); }
};

/// The description of a class. Instances are passed as pointers to exactly that class.
class TypeInfo {
public:
    explicit TypeInfo(std::string_view name) : name(name) {}

    std::string_view Name() const { return name; }

    /// True for this type's name and for those of the types it extends.
    bool Is(std::string_view typeName) const;

    BoundField FindField(std::string_view fieldName, void* instance = nullptr) const;
    BoundOperation FindOperation(std::string_view operationName, void* instance = nullptr) const;

    /// Names of the components that must be on the same object.
    std::vector<std::string_view> Needs() const;

    void Read(void* instance, const Json& json, const ReadContext& context) const;

    /// A ContentError for the first field that must be set and is not.
    void CheckRequired(void* instance) const;

    /// All fields in order, those of the base first.
    Json Write(const void* instance) const;

protected:
    std::string_view name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    bool waivesBaseRequirements = false;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::string_view> needs;
};

template <class T>
const TypeInfo& TypeOf();

/// What `static void Describe(Type<T>&)` fills in. Templates, event lists, animations, saved records and
/// the driver all read it. Names must be literals.
template <class T>
class Type : public TypeInfo {
public:
    Type() : TypeInfo(nameOfType<T>) {}

    /// Takes over the fields and operations of a base class.
    template <class Base>
    void Extends() {
        base = &TypeOf<Base>();
        toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }

    /// For a stand-in that runs none of its base's code: the fields that the base requires may stay unset.
    void WaivesBaseRequirements() { waivesBaseRequirements = true; }

    /// A template that lists this component gets a `Sibling` on the same object, if it lists none.
    template <class Sibling>
    void Needs() {
        needs.push_back(nameOfType<Sibling>);
    }

    /// A value that content sets and records store.
    template <class Value, class Class>
    void Field(std::string_view fieldName, Value Class::*member) {
        AddStored(fieldName, member, true);
    }

    /// A value that content sets, each of whose numbers must lie within `range`.
    template <class Value, class Class>
    void Field(std::string_view fieldName, Value Class::*member, Range range) {
        AddStored(fieldName, member, true);
        fields.back().range = range;
    }

    /// A field that content sets and the component cannot do without, such as a reference that it follows
    /// unchecked: a template that leaves it empty is refused when it is built.
    template <class Value, class Class>
    void Required(std::string_view fieldName, Value Class::*member) {
        AddStored(fieldName, member, true);
        fields.back().isSet = [](const void* value) {
            return static_cast<bool>(*static_cast<const Value*>(value));
        };
    }

    /// A value that only the running game sets: a member, or a getter without arguments.
    template <class Value, class Class>
    void State(std::string_view fieldName, Value Class::*member) {
        if constexpr (std::is_function_v<Value>) {
            const auto compute = [](const FieldInfo& field, void* instance) {
                return ToJson((static_cast<T*>(instance)->*field.member.As<Value Class::*>())());
            };
            fields.push_back({fieldName, nullptr, false, detail::ErasedMember(member), nullptr, compute});
        } else {
            AddStored(fieldName, member, false);
        }
    }

    /// A class-wide value.
    template <class Value>
    void State(std::string_view fieldName, Value* shared) {
        const auto locate = [](const FieldInfo& field, void*) { return field.member.As<void*>(); };
        fields.push_back({fieldName, &valueInfo<std::remove_const_t<Value>>, false,
                          detail::ErasedMember(static_cast<const void*>(shared)), locate, nullptr});
    }

    /// A method with at most one argument that event lists and animations may call. It may be a routine.
    template <class Result, class Class, class... Args>
    void Operation(std::string_view operationName, Result (Class::*method)(Args...)) {
        AddOperation<decltype(method), std::remove_cvref_t<Args>...>(operationName, method);
    }

    template <class Result, class Class, class... Args>
    void Operation(std::string_view operationName, Result (Class::*method)(Args...) const) {
        AddOperation<decltype(method), std::remove_cvref_t<Args>...>(operationName, method);
    }

private:
    template <class Value, class Class>
    void AddStored(std::string_view fieldName, Value Class::*member, bool settable) {
        static_assert(Encodable<Value>, "this type of field has no JSON form: see Codec.h");
        const auto locate = [](const FieldInfo& field, void* instance) -> void* {
            return &(static_cast<T*>(instance)->*field.member.As<Value Class::*>());
        };
        fields.push_back(
            {fieldName, &valueInfo<Value>, settable, detail::ErasedMember(member), locate, nullptr});
    }

    template <class Method, class... Argument>
    void AddOperation(std::string_view operationName, Method method) {
        static_assert(sizeof...(Argument) <= 1, "an operation takes at most one argument");
        const ValueInfo* argumentInfo = nullptr;
        ((argumentInfo = &valueInfo<Argument>), ...);
        const auto call = [](const OperationInfo& operation, void* instance,
                             [[maybe_unused]] void* argument) {
            detail::CallMethod(*static_cast<T*>(instance), operation.method.As<Method>(),
                               *static_cast<Argument*>(argument)...);
        };
        operations.push_back({operationName, argumentInfo, detail::ErasedMember(method), call});
    }
};

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> described = [] {
        Type<T> type;
        if constexpr (Described<T>) T::Describe(type);
        return type;
    }();
    return described;
}

/// A plain record: described, and a value rather than a thing in the scene.
template <class T>
concept Record = Described<T> && !SelfEncoding<T> && !std::is_base_of_v<Tracked, T>;

template <Record T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) {
        TypeOf<T>().Read(&value, json, context);
    }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
};

}  // namespace gridlash
