#pragma once
// Published properties: the settings of a class that the layout reader and writer stream, each
// with its kind, accessors, declared default and stored rule. A layout's root also publishes its
// methods (bound by name to events of their signature) and its component fields (set to the
// components it reads).
//
// A class describes itself once, in its .cpp, with TPublished<T>(). ... .Register(). A class that
// registers nothing inherits the table of its nearest registered base; tables of bases chain.

#include "platform/rtl/Classes.h"

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

enum TTypeKind : std::uint8_t {
    tkInteger,
    tkFloat,
    tkString,
    tkEnumeration,
    tkSet,
    tkClass,
    tkMethod
};

// An integer constant that a layout may write by name (clBtnFace, DEFAULT_CHARSET).
struct TIdentMapEntry {
    std::int64_t Value;
    std::u16string_view Name;
};
using TIdentMap = std::span<const TIdentMapEntry>;

// The names of an enumeration's values, indexed by ordinal.
using TEnumNames = std::span<const std::u16string_view>;

// Integer, enumeration (Boolean included) and set properties. A set travels as a bit mask with
// bit i standing for the value of ordinal i.
struct TOrdinalAccess {
    std::function<std::int64_t(const TObject&)> Get;
    std::function<void(TObject&, std::int64_t)> Set;
    std::int64_t Min = 0; // range of an integer property
    std::int64_t Max = 0;
    TEnumNames Names; // enumeration and set
    TIdentMap Idents; // integer
    std::optional<std::int64_t> Default;
};

struct TFloatAccess {
    std::function<double(const TObject&)> Get;
    std::function<void(TObject&, double)> Set;
    std::optional<double> Default;
};

struct TStringAccess {
    std::function<String(const TObject&)> Get;
    std::function<void(TObject&, const String&)> Set;
    std::optional<String> Default;
};

// A settings object owned by the instance (Font, Properties); a layout reaches its properties by
// a dotted path (Font.Name).
struct TClassAccess {
    std::function<TPersistent*(const TObject&)> Get;
};

// A reference to another component of the layout's root, which the layout names (PopupMenu =
// PopupMenu1).
struct TComponentAccess {
    String ClassName; // of the components that the property can hold
    std::function<TComponent*(const TObject&)> Get;
    // Stores the component; false, storing nothing, when it is not of the property's class.
    std::function<bool(TObject&, TComponent*)> Set;
};

struct TMethodInfo;

// An event: a std::function<void(TObject* sender, Args...)>, whose parameters a handler may
// change are references. The layout binds it to a published method of that exact signature.
struct TMethodAccess {
    const std::type_info* Signature; // the event's std::function type
    // The published method that the event is bound to by name; nullptr when the event is empty
    // or holds a handler set in code.
    std::function<const TMethodInfo*(const TObject&)> Method;
    // Binds the event to method, called on receiver; method has the event's signature.
    std::function<void(TObject&, TObject& receiver, const TMethodInfo& method)> Bind;
};

struct TPropInfo {
    String Name;
    TTypeKind Kind;
    std::variant<TOrdinalAccess, TFloatAccess, TStringAccess, TClassAccess, TComponentAccess,
                 TMethodAccess>
        Access;
    // Whether the writer stores the property at all; empty means always.
    std::function<bool(const TObject&)> Stored;
};

// A published method void M(TObject* sender, Args...) of a root.
struct TMethodInfo {
    String Name;
    // The event type that the method fits: std::function<void(TObject* sender, Args...)>.
    const std::type_info* Signature;
    // A std::function<void(TObject& receiver, TObject* sender, Args...)> that calls the method.
    std::any Invoke;
};

template <class E> inline constexpr bool IsEventType = false;
template <class... Args>
inline constexpr bool IsEventType<std::function<void(TObject*, Args...)>> = true;

// A component field of a root: the reader stores the component of that name in it. Its class is
// one that the reader can create by name while reading that root's layout.
struct TFieldInfo {
    String Name;
    TComponentClass Class;
    // Stores the component; false when it is not of the field's class.
    std::function<bool(TObject& instance, TComponent* component)> Assign;
};

// A handler of event type E that calls a published method bound by name; the writer reads the
// name back from it. Method must have E's signature.
template <class E> struct TMethodBinding;
template <class... Args> struct TMethodBinding<std::function<void(TObject*, Args...)>> {
    using Invoker = std::function<void(TObject& receiver, TObject* sender, Args...)>;

    TObject* Receiver;
    const TMethodInfo* Method;
    void operator()(TObject* sender, Args... args) const {
        std::any_cast<const Invoker&>(Method->Invoke)(*Receiver, sender,
                                                      std::forward<Args>(args)...);
    }
};

struct TClassInfo {
    const std::type_info* Type = nullptr;
    std::vector<TPropInfo> Properties;
    std::vector<TMethodInfo> Methods;
    std::vector<TFieldInfo> Fields;
};

// Raises std::logic_error when the class is registered already: a table is declared once.
void RegisterClassInfo(TClassInfo info);

// The tables of the object's class and its registered bases, the object's own class first.
std::vector<const TClassInfo*> ClassInfoChain(const TObject& object);

// The published property, method or field of that name (letter case aside), or nullptr.
const TPropInfo* FindPublishedProperty(const TObject& object, std::u16string_view name);
const TMethodInfo* FindPublishedMethod(const TObject& object, std::u16string_view name);
const TFieldInfo* FindPublishedField(const TObject& object, std::u16string_view name);
// The class of one of the object's published fields, by class name, or nullptr.
TComponentClass FindFieldClass(const TObject& object, std::u16string_view className);

// Every published property in declaration order, those of base classes first. A property that a
// derived class declares again keeps its place and takes the derived declaration.
std::vector<const TPropInfo*> PublishedProperties(const TObject& object);

// Describes the published members of class T. Each modifier (Default, Stored, Idents, Range)
// applies to the property declared last.
template <class T> class TPublished {
public:
    TPublished() { FInfo.Type = &typeid(T); }

    template <class G, class S> TPublished& Integer(std::u16string_view name, G get, S set) {
        using V = ValueOf<G>;
        static_assert(std::is_integral_v<V>, "an integer property reads an integer");
        TOrdinalAccess access = Ordinal<V>(get, set);
        access.Min = std::numeric_limits<V>::min();
        access.Max = std::numeric_limits<V>::max();
        return Add(name, tkInteger, std::move(access));
    }

    template <class G, class S> TPublished& Boolean(std::u16string_view name, G get, S set) {
        static constexpr std::u16string_view kNames[] = {u"False", u"True"};
        TOrdinalAccess access = Ordinal<bool>(get, set);
        access.Names = kNames;
        return Add(name, tkEnumeration, std::move(access));
    }

    template <class G, class S>
    TPublished& Enumeration(std::u16string_view name, G get, S set, TEnumNames names) {
        TOrdinalAccess access = Ordinal<ValueOf<G>>(get, set);
        access.Names = names;
        return Add(name, tkEnumeration, std::move(access));
    }

    // get and set exchange the set as a bit mask (bit i for the value of ordinal i).
    template <class G, class S>
    TPublished& SetOf(std::u16string_view name, G get, S set, TEnumNames names) {
        TOrdinalAccess access = Ordinal<ValueOf<G>>(get, set);
        access.Names = names;
        return Add(name, tkSet, std::move(access));
    }

    template <class G, class S> TPublished& Real(std::u16string_view name, G get, S set) {
        using V = ValueOf<G>;
        return Add(name, tkFloat,
                   TFloatAccess{[get](const TObject& o) { return double(Call(get, o)); },
                                [set](TObject& o, double v) { Call(set, o, static_cast<V>(v)); },
                                {}});
    }

    template <class G, class S> TPublished& Text(std::u16string_view name, G get, S set) {
        return Add(name, tkString,
                   TStringAccess{[get](const TObject& o) { return String(Call(get, o)); },
                                 [set](TObject& o, const String& v) { Call(set, o, v); },
                                 {}});
    }

    template <class G> TPublished& Object(std::u16string_view name, G get) {
        return Add(name, tkClass,
                   TClassAccess{[get](const TObject& o) -> TPersistent* { return Call(get, o); }});
    }

    // get returns a C* and set takes one, C being a component class.
    template <class G, class S> TPublished& Component(std::u16string_view name, G get, S set) {
        static_assert(std::is_pointer_v<ValueOf<G>>, "a component reference reads a pointer");
        using C = std::remove_pointer_t<ValueOf<G>>;
        static_assert(std::is_base_of_v<TComponent, C>, "a component reference reads a component");
        return Add(name, tkClass,
                   TComponentAccess{ClassNameOf(typeid(C)),
                                    [get](const TObject& o) -> TComponent* { return Call(get, o); },
                                    [set](TObject& o, TComponent* component) {
                                        auto* typed = dynamic_cast<C*>(component);
                                        if (typed != nullptr)
                                            Call(set, o, typed);
                                        return typed != nullptr;
                                    }});
    }

    // The event type is what get returns: a std::function<void(TObject* sender, Args...)>.
    template <class G, class S> TPublished& Event(std::u16string_view name, G get, S set) {
        using E = ValueOf<G>;
        static_assert(IsEventType<E>, "an event is a std::function<void(TObject* sender, ...)>");
        return Add(name, tkMethod,
                   TMethodAccess{&typeid(E),
                                 [get](const TObject& o) -> const TMethodInfo* {
                                     const E& handler = Call(get, o);
                                     const auto* bound =
                                         handler.template target<TMethodBinding<E>>();
                                     return bound != nullptr ? bound->Method : nullptr;
                                 },
                                 [set](TObject& o, TObject& receiver, const TMethodInfo& method) {
                                     Call(set, o, E(TMethodBinding<E>{&receiver, &method}));
                                 }});
    }

    // The declared default: the writer leaves the property out while it holds this value. A
    // property without one is always written (unless its stored rule says otherwise).
    template <class V> TPublished& Default(const V& value) {
        // Each branch is chosen by the value's type alone, so a conversion that does not exist
        // (a text to an integer) is never instantiated; the property's kind is checked at run
        // time.
        auto& access = FInfo.Properties.back().Access;
        if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
            if (auto* ordinal = std::get_if<TOrdinalAccess>(&access)) {
                ordinal->Default = static_cast<std::int64_t>(value);
                return *this;
            }
        }
        if constexpr (std::is_arithmetic_v<V>) {
            if (auto* real = std::get_if<TFloatAccess>(&access)) {
                real->Default = static_cast<double>(value);
                return *this;
            }
        }
        if constexpr (!std::is_arithmetic_v<V> && std::is_constructible_v<String, const V&>) {
            if (auto* text = std::get_if<TStringAccess>(&access)) {
                text->Default = String(value);
                return *this;
            }
        }
        throw std::logic_error("a default of another kind than its property");
    }

    // rule: a constant, a const member predicate of T or a callable taking const T&.
    template <class P> TPublished& Stored(P rule) {
        if constexpr (std::is_same_v<P, bool>)
            FInfo.Properties.back().Stored = [rule](const TObject&) { return rule; };
        else
            FInfo.Properties.back().Stored = [rule](const TObject& o) {
                return bool(std::invoke(rule, static_cast<const T&>(o)));
            };
        return *this;
    }

    TPublished& Idents(TIdentMap idents) {
        std::get<TOrdinalAccess>(FInfo.Properties.back().Access).Idents = idents;
        return *this;
    }

    // Narrows an integer property to min..max; a layout value outside is invalid. The range lies
    // within what the property's type holds.
    TPublished& Range(std::int64_t min, std::int64_t max) {
        TPropInfo& property = FInfo.Properties.back();
        if (property.Kind != tkInteger)
            throw std::logic_error("a range for a property that is not an integer");
        auto& access = std::get<TOrdinalAccess>(property.Access);
        if (min > max || min < access.Min || max > access.Max)
            throw std::logic_error("a range that its property's type cannot hold");
        access.Min = min;
        access.Max = max;
        return *this;
    }

    // A method of T (or of a base of T) that an event of its signature can be bound to.
    template <class C, class... Args>
    TPublished& Method(std::u16string_view name, void (C::*method)(TObject* sender, Args...)) {
        static_assert(std::is_base_of_v<C, T>, "a method of the class or of a base");
        using Event = std::function<void(TObject*, Args...)>;
        using Invoker = typename TMethodBinding<Event>::Invoker;
        FInfo.Methods.push_back(
            {String(name), &typeid(Event),
             Invoker([method](TObject& receiver, TObject* sender, Args... args) {
                 (static_cast<T&>(receiver).*method)(sender, std::forward<Args>(args)...);
             })});
        return *this;
    }

    template <class F> TPublished& Field(std::u16string_view name, F* T::*field) {
        FInfo.Fields.push_back(
            {String(name), ComponentClassOf<F>(), [field](TObject& instance, TComponent* c) {
                 auto* typed = dynamic_cast<F*>(c);
                 if (typed != nullptr)
                     static_cast<T&>(instance).*field = typed;
                 return typed != nullptr;
             }});
        return *this;
    }

    // Hands the table to the registry; meant for a namespace-scope constant's initialiser.
    bool Register() {
        RegisterClassInfo(std::move(FInfo));
        return true;
    }

private:
    template <class G> using ValueOf = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;

    template <class F, class... A> static decltype(auto) Call(F f, const TObject& o, A&&... a) {
        return std::invoke(f, static_cast<const T&>(o), std::forward<A>(a)...);
    }
    template <class F, class... A> static decltype(auto) Call(F f, TObject& o, A&&... a) {
        return std::invoke(f, static_cast<T&>(o), std::forward<A>(a)...);
    }

    template <class V, class G, class S> static TOrdinalAccess Ordinal(G get, S set) {
        TOrdinalAccess access;
        access.Get = [get](const TObject& o) { return static_cast<std::int64_t>(Call(get, o)); };
        access.Set = [set](TObject& o, std::int64_t v) { Call(set, o, static_cast<V>(v)); };
        return access;
    }

    template <class A> TPublished& Add(std::u16string_view name, TTypeKind kind, A access) {
        FInfo.Properties.push_back({String(name), kind, std::move(access), {}});
        return *this;
    }

    TClassInfo FInfo;
};
