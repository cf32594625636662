/*
 * Turns member pointers, accessors and methods into type-erased callbacks stored in a TypeInfo or
 * RecordInfo. Register and RegisterRecord store an info and return a builder pointing at the
 * stored entry; each chained call then adds to it. The field callbacks go through FieldCodec,
 * which picks at compile time how a type is read from JSON or copied between objects, and recurses
 * for lists. Operation callbacks unpack their argument with ArgAs. The callbacks cast without
 * checking, so they must be given an object of the type they were registered for.
 */
#pragma once

// Included by TypeRegistry.h: the fluent builder that fills a TypeInfo.

#include <type_traits>

#include "engine/core/Serialization.h"

namespace engine {

namespace detail {

// The general template answers false; the specialization answers true and names the referenced
// type, so FieldCodec can test value first and use Target inside that branch.
template <class X>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class X>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
    using Target = U;
};
template <class X>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {
    using Element = U;
};

// Class types that are neither handled below nor read by nlohmann itself are plain records
// with a registered field table.
template <class M>
concept JsonReadable = requires(const nlohmann::json& j, M& m) {
    j.get_to(m);
};
// The exclusions match the branches of FieldCodec that come before the record one. A class that
// gains a from_json stops being a plain record and is read by nlohmann instead.
template <class M>
concept PlainRecord =
    std::is_class_v<M> && !JsonReadable<M> && !IsRef<M>::value && !IsSharedPtr<M>::value &&
    !IsVector<M>::value && !std::is_same_v<M, PersistentCallList>;

// info may be null: FieldCodec::Read passes the result of FindRecord on unchecked, with the type
// beside it. CopyRecord takes a reference, so its caller tests for null first.
void ReadRecord(const RecordInfo* info, const std::type_info& type, void* dst,
                const nlohmann::json& v, TemplateReader& reader);
void CopyRecord(const RecordInfo& info, void* dst, const void* src, const CloneMap& map);

// How one field type is read from JSON and copied between live objects.
template <class M>
struct FieldCodec {
    static void Read(M& dst, const nlohmann::json& v, TemplateReader& reader) {
        if constexpr (IsRef<M>::value) {
            using U = typename IsRef<M>::Target;
            // The predicate accepts U and classes derived from it. The flag tells the resolver
            // that the field wants the GameObject itself.
            Object* o = ResolveReference(
                v, reader, std::is_same_v<U, GameObject>,
                [](const Object* c) { return dynamic_cast<const U*>(c) != nullptr; });
            // A null result passes through the cast and leaves the reference empty.
            dst = Ref<U>(dynamic_cast<U*>(o));
        } else if constexpr (IsSharedPtr<M>::value) {
            using U = typename IsSharedPtr<M>::Target;
            static_assert(std::is_base_of_v<Object, U>, "asset fields hold Object types");
            // JSON null clears the field, while a value of another kind than string is reported
            // and leaves dst as it was.
            if (v.is_null()) {
                dst.reset();
            } else if (!v.is_string()) {
                reader.Error("an asset is named by its resource path");
            } else {
                // The cast yields an empty pointer when the loaded asset is not a U.
                dst =
                    std::dynamic_pointer_cast<U>(reader.LoadAsset(v.get<std::string>(), typeid(U)));
            }
        } else if constexpr (std::is_same_v<M, PersistentCallList>) {
            ReadPersistentCalls(dst, v, reader);
        } else if constexpr (IsVector<M>::value && !std::is_same_v<M, std::vector<bool>>) {
            using E = typename IsVector<M>::Element;
            if (!v.is_array()) {
                reader.Error("a list is expected");
                return;
            }
            // The JSON list replaces the old content: reading [1, 2] into a list holding 7, 8, 9
            // leaves 1, 2.
            dst.clear();
            for (const auto& e : v) {
                // Elements start from a value-initialized E, so E must be default constructible.
                // The recursive call handles lists of references, assets, records or further
                // lists.
                E item{};
                FieldCodec<E>::Read(item, e, reader);
                dst.push_back(std::move(item));
            }
        } else if constexpr (PlainRecord<M>) {
            ReadRecord(TypeRegistry::FindRecord(typeid(M)), typeid(M), &dst, v, reader);
        } else {
            // nlohmann throws when the JSON kind does not fit, such as text for an int field; the
            // catch turns that into a reader error.
            try {
                v.get_to(dst);
            } catch (const std::exception& e) {
                reader.Error(e.what());
            }
        }
    }

    static void Copy(M& dst, const M& src, const CloneMap& map) {
        if constexpr (IsRef<M>::value) {
            using U = typename IsRef<M>::Target;
            // The source's target goes through the map before it is stored. The reference ends up
            // empty if the mapped object is not a U.
            dst = Ref<U>(dynamic_cast<U*>(map.Map(src.Get())));
        } else if constexpr (std::is_same_v<M, PersistentCallList>) {
            // The whole list is copied first, then the object references in it are replaced
            // through the map. Arguments of other kinds keep the copied value.
            dst = src;
            for (auto& c : dst.calls) {
                c.target = Ref<GameObject>(dynamic_cast<GameObject*>(map.Map(c.target.Get())));
                if (auto* r = std::get_if<Ref<Object>>(&c.arg.value))
                    *r = Ref<Object>(map.Map(r->Get()));
            }
        } else if constexpr (IsVector<M>::value && !std::is_same_v<M, std::vector<bool>>) {
            using E = typename IsVector<M>::Element;
            dst.clear();
            for (const auto& e : src) {
                E item{};
                FieldCodec<E>::Copy(item, e, map);
                dst.push_back(std::move(item));
            }
        } else if constexpr (PlainRecord<M>) {
            // Without a table the references inside cannot be rebound; they keep the originals.
            dst = src;
            // CopyRecord runs after the plain assignment, so members absent from the field table
            // still carry their values over.
            if (const RecordInfo* info = TypeRegistry::FindRecord(typeid(M)))
                CopyRecord(*info, &dst, &src, map);
        } else {
            // Shared asset pointers end up here too: the copy shares the same asset and does not
            // duplicate it.
            dst = src;
        }
    }
};

// Returns false and leaves out untouched when the argument has the wrong kind. An int widens to
// float, so 3 becomes 3.0f, but 2.5f is refused for an int parameter.
template <class A>
bool ArgAs(const OperationArg& arg, A& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&arg.value)) return out = *f, true;
        if (auto* i = std::get_if<int>(&arg.value)) return out = float(*i), true;
        return false;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* i = std::get_if<int>(&arg.value)) return out = *i, true;
        return false;
    } else if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, std::string>) {
        if (auto* v = std::get_if<D>(&arg.value)) return out = *v, true;
        return false;
    } else if constexpr (std::is_pointer_v<D>) {
        using U = std::remove_pointer_t<D>;
        // An argument holding no value is passed as nullptr, so operations that take a pointer
        // must accept null.
        if (auto* r = std::get_if<Ref<Object>>(&arg.value))
            return out = dynamic_cast<U*>(r->Get()), true;
        return std::holds_alternative<std::monostate>(arg.value) ? (out = nullptr, true) : false;
    } else {
        // The condition depends on D, so it fails only when an unsupported parameter type is
        // actually used.
        static_assert(sizeof(D) == 0, "operation arguments: bool, int, float, std::string, T*");
    }
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    // Inherits the fields and operations registered for B (which must be registered already).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_->base = TypeRegistry::Find<B>();
        return *this;
    }

    // C may be a base of T, which lets a type register members it inherits. The member pointer is
    // captured by value, so the callbacks do not depend on the builder's lifetime.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Object& self, const nlohmann::json& v, TemplateReader& r) {
            detail::FieldCodec<M>::Read(static_cast<T&>(self).*member, v, r);
        };
        f.copy = [member](Object& dst, const Object& src, const CloneMap& map) {
            detail::FieldCodec<M>::Copy(static_cast<T&>(dst).*member,
                                        static_cast<const T&>(src).*member, map);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // A field set through accessors (for state that is not a plain member).
    template <class M>
    TypeBuilder& Property(std::string name, std::function<M(const T&)> get,
                          std::function<void(T&, const M&)> set) {
        FieldInfo f;
        f.name = std::move(name);
        // There is no member to write into, so the value is built in a temporary and handed to set
        // in one call.
        f.read = [set](Object& self, const nlohmann::json& v, TemplateReader& r) {
            M value{};
            detail::FieldCodec<M>::Read(value, v, r);
            set(static_cast<T&>(self), value);
        };
        // References inside the value are mapped in the temporary, so set receives the final value
        // and not the source's.
        f.copy = [get, set](Object& dst, const Object& src, const CloneMap& map) {
            M value{};
            detail::FieldCodec<M>::Copy(value, get(static_cast<const T&>(src)), map);
            set(static_cast<T&>(dst), value);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // The argument is ignored, so a call that supplies one still runs.
    template <class C>
    TypeBuilder& Operation(std::string name, void (C::*fn)()) {
        info_->operations.push_back({std::move(name), [fn](Object& self, const OperationArg&) {
                                         (static_cast<T&>(self).*fn)();
                                     }});
        return *this;
    }

    template <class C, class A>
    TypeBuilder& Operation(std::string name, void (C::*fn)(A)) {
        // The name is moved into the table entry, so the callback keeps its own copy for the error
        // text.
        std::string n = name;
        info_->operations.push_back(
            {std::move(name), [fn, n](Object& self, const OperationArg& arg) {
                 // Decaying A gives the value its own storage, so a method taking const
                 // std::string& can be bound. The method does not run if the conversion fails.
                 std::decay_t<A> value{};
                 if (!detail::ArgAs(arg, value))
                     throw std::invalid_argument("argument of '" + n + "' has the wrong type");
                 (static_cast<T&>(self).*fn)(value);
             }});
        return *this;
    }

    TypeInfo& info() { return *info_; }

private:
    TypeInfo* info_;
};

// The fluent builder of a plain record's field table.
template <class R>
class RecordBuilder {
public:
    // Works as TypeBuilder does, but through void*, because records need no common base class. The
    // pointer handed to a callback must be the address of an R.
    explicit RecordBuilder(RecordInfo& info) : info_(&info) {}

    template <class M>
    RecordBuilder& Field(std::string name, M R::*member) {
        RecordFieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* self, const nlohmann::json& v, TemplateReader& r) {
            detail::FieldCodec<M>::Read(static_cast<R*>(self)->*member, v, r);
        };
        f.copy = [member](void* dst, const void* src, const CloneMap& map) {
            detail::FieldCodec<M>::Copy(static_cast<R*>(dst)->*member,
                                        static_cast<const R*>(src)->*member, map);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

private:
    RecordInfo* info_;
};

template <class R>
RecordBuilder<R> TypeRegistry::RegisterRecord(std::string name) {
    static_assert(detail::PlainRecord<R>, "records are class types nlohmann cannot read itself");
    // List elements are default-constructed before they are filled, and FieldCodec::Copy assigns
    // the whole record.
    static_assert(std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>);
    RecordInfo info;
    info.name = std::move(name);
    info.type = typeid(R);
    // The info is stored before it has any fields; the builder must refer to the stored entry,
    // since the local one is gone after the return.
    return RecordBuilder<R>(StoreRecord(std::move(info)));
}

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Object, T>, "registered types derive from engine::Object");
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    // For an abstract type, or one without a default constructor, create stays empty; such a type
    // can still serve as a base.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Object>(new T()); };
    // True for objects of derived classes as well.
    info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    info.isComponent = std::is_base_of_v<Component, T>;
    return TypeBuilder<T>(Store(std::move(info)));
}

template <class T>
std::unique_ptr<T> TypeRegistry::CreateAs(std::string_view name) {
    std::unique_ptr<Object> o = Create(name);
    // Ownership moves only after the cast succeeds. Otherwise o still owns the object and deletes
    // it on return; a null result from Create also ends in nullptr.
    if (auto* t = dynamic_cast<T*>(o.get())) {
        o.release();
        return std::unique_ptr<T>(t);
    }
    return nullptr;
}

}  // namespace engine
