#pragma once
// Objects, persistent objects and components of the platform.

#include "platform/rtl/ComponentList.h"
#include "platform/rtl/String.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// The class name of a C++ type as the platform names classes ("TqxBarCodeQRCodeSymbology").
String ClassNameOf(const std::type_info& type);

class TObject {
public:
    virtual ~TObject() = default;
    String ClassName() const { return ClassNameOf(typeid(*this)); }
};

// An event bound to a receiver, called with the object that raised it.
using TNotifyEvent = std::function<void(TObject* sender)>;

// A class reference: the class's name and a factory for it. Base is the class that the reference
// is declared for; Args are the constructor's arguments. The factory constructs and then runs
// AfterConstruction, which is where a class calls virtual operations that C++ does not dispatch
// inside a constructor.
template <class Base, class... Args> struct TMetaClass {
    String Name;
    std::unique_ptr<Base> (*Create)(Args...);
};

template <class T>
concept HasAfterConstruction = requires(T& object) {
    object.AfterConstruction();
};

template <class T, class Base, class... Args> const TMetaClass<Base, Args...>* MetaClassOf() {
    static const TMetaClass<Base, Args...> meta{ClassNameOf(typeid(T)),
                                                [](Args... args) -> std::unique_ptr<Base> {
                                                    auto object = std::make_unique<T>(args...);
                                                    if constexpr (HasAfterConstruction<T>)
                                                        object->AfterConstruction();
                                                    return object;
                                                }};
    return &meta;
}

// An object whose settings can be copied to another of a compatible class.
class TPersistent : public TObject {
public:
    // Copies the settings of source into this object. The base hands the work to
    // source->AssignTo(this); when nobody can copy, raises EConvertError
    // "Cannot assign a <source class> to a <this class>".
    virtual void Assign(const TPersistent* source);

protected:
    // Copies this object's settings into dest; the base cannot and raises the assign error.
    virtual void AssignTo(TPersistent* dest) const;
    void AssignError(const TPersistent* source) const;
};

class TReader;

// What happened to the component that a Notification names.
enum TOperation : std::uint8_t { opInsert, opRemove };

// A persistent object that can own other components: an owner frees what it owns, last created
// first. A component freed on its own leaves its owner's list. Components(i) counts in creation
// order; FindComponent gives the first created of that exact name.
//
// A component that holds a pointer to another one that it does not own asks to be told when that
// one is freed (FreeNotification), and clears the pointer in Notification.
class TComponent : public TPersistent {
    friend class TReader;

public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const String& Name() const { return FName; }
    void SetName(const String& name);

    int ComponentCount() const { return FComponents.Count(); }
    // An index outside 0..ComponentCount()-1 raises std::out_of_range.
    TComponent* Components(int index) const { return FComponents.At(index); }
    TComponent* FindComponent(std::u16string_view name) const { return FComponents.Find(name); }
    // Frees the owned components, last created first, as the destructor does.
    void DestroyComponents();

    // True while a layout reader is setting this component's properties; property writers that
    // depend on each other (a label's size on its caption and word wrap) wait for Loaded.
    bool Loading() const { return FLoading; }

    // The component that a layout nests this one in (a control's parent), or nullptr. The layout
    // writer nests each component under it; the reader hands the enclosing component to
    // SetParentComponent, which a control answers by taking it as its parent.
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* /*parent*/) {}
    // Whether a layout may nest this component in parent. A class that takes its parent from
    // the layout refuses what it cannot take: the reader raises an error rather than leave it
    // without a place. The base takes any: a component with no parent of its own (a menu, a
    // timer) belongs to the root wherever it is written, and is written back there.
    virtual bool CanBePlacedIn(const TComponent& /*parent*/) const { return true; }

    // Links this component and component, so that whichever of the two is freed first, the other
    // gets Notification(freed, opRemove) and no pointer between them dangles. Asking again, or
    // about itself or nullptr, changes nothing.
    void FreeNotification(TComponent* component);
    // Drops the link, for a component that no longer holds a pointer to the other.
    void RemoveFreeNotification(TComponent* component);

protected:
    // Called once the layout reader has read every component of the layout, in reading order.
    virtual void Loaded() { FLoading = false; }

    // Hears that component is freed (opRemove): a component linked by FreeNotification, or one
    // that this component owns; only its TComponent base (its name, say) is left then, and the
    // link is gone already. An owner also hears of each component that it comes to own
    // (opInsert), from that component's constructor, before anything beyond its TComponent base
    // is built. While this component is freed itself, the classes of it already gone hear nothing.
    virtual void Notification(TComponent* component, TOperation operation);

private:
    TComponent* FOwner;
    String FName;
    TComponentList FComponents;
    bool FLoading = false;
    std::vector<TComponent*> FFreeNotifies; // linked both ways: each holds the other
};

// A class reference to a component class, constructed with its owner.
using TComponentClass = const TMetaClass<TComponent, TComponent*>*;

template <class T> TComponentClass ComponentClassOf() {
    return MetaClassOf<T, TComponent, TComponent*>();
}
