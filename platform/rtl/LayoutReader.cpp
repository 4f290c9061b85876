#include "platform/rtl/LayoutReader.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/LayoutParser.h"
#include "platform/rtl/Published.h"

#include <algorithm>
#include <memory>
#include <vector>

// Reads one layout into its root; a friend of TComponent for the loading state and Loaded.
class TReader {
public:
    TReader(TComponent& root, std::string_view text)
        : FRoot(root)
        , FParser(text) {}

    void ReadRoot() {
        ExpectObject();
        FRoot.SetName(FParser.ExpectIdentifier());
        FParser.ExpectSymbol(u':');
        const String className = ExpectIdentifierAt();
        if (!SameText(className, FRoot.ClassName()))
            FParser.Error(
                Format(u"A layout of %s cannot be read into a %s", {className, FRoot.ClassName()}));
        FParser.Next();
        BeginLoading(FRoot);
        ReadBody(FRoot, 1);
        if (FParser.Token().Kind != TLayoutTokenKind::End)
            FParser.Error(u"Text after the end of the layout");
        ResolveReferences();
        for (TComponent* component : FLoaded)
            component->Loaded();
    }

private:
    // A component reference waits for the end of the layout, which may name its component later.
    struct TPendingReference {
        TObject* Instance;
        const TComponentAccess* Access;
        String Property; // Button1.PopupMenu
        String Component;
        int Line;
    };

    void ExpectObject() {
        if (!FParser.IsKeyword(u"object"))
            FParser.Error(u"'object' expected");
        FParser.Next();
    }

    // The identifier at the current token, which stays current so that errors name its line.
    String ExpectIdentifierAt() const {
        if (FParser.Token().Kind != TLayoutTokenKind::Identifier)
            FParser.Error(u"Identifier expected");
        return FParser.Token().Text;
    }

    void BeginLoading(TComponent& component) {
        component.FLoading = true;
        FLoaded.push_back(&component);
    }

    // Properties, then nested objects, then "end"; the component's object is at nesting level
    // level, the root's being 1.
    void ReadBody(TComponent& component, int level) {
        while (!FParser.IsKeyword(u"object") && !FParser.IsKeyword(u"end")) {
            if (FParser.Token().Kind == TLayoutTokenKind::End)
                FParser.Error(u"'end' expected");
            ReadProperty(component);
        }
        while (FParser.IsKeyword(u"object"))
            ReadChild(component, level + 1);
        if (!FParser.IsKeyword(u"end"))
            FParser.Error(u"'end' expected");
        FParser.Next();
    }

    void ReadChild(TComponent& enclosing, int level) {
        // Each level is a step of recursion: the limit keeps the stack bounded.
        if (level > kMaxLayoutNesting)
            FParser.Error(
                Format(u"Objects nested more than %s deep", {IntToStr(kMaxLayoutNesting)}));
        const int line = FParser.Token().Line;
        ExpectObject();
        const String name = ExpectIdentifierAt();
        if (FRoot.FindComponent(name) != nullptr)
            FParser.Error(Format(u"A component named %s already exists", {name}));
        FParser.Next();
        FParser.ExpectSymbol(u':');
        const String className = ExpectIdentifierAt();
        TComponentClass componentClass = FindFieldClass(FRoot, className);
        if (componentClass == nullptr)
            componentClass = GetClass(className);
        if (componentClass == nullptr)
            FParser.Error(Format(u"Class %s not found", {className}));

        // A component refused its place is freed at once: the root keeps nothing that the
        // layout could not put where it is written.
        std::unique_ptr<TComponent> created = componentClass->Create(&FRoot);
        if (!created->CanBePlacedIn(enclosing))
            LayoutError(Format(u"%s cannot be placed in %s", {name, enclosing.Name()}), line);
        TComponent* component = created.release(); // the root owns it
        component->SetName(name);
        BeginLoading(*component);
        component->SetParentComponent(&enclosing);
        if (const TFieldInfo* field = FindPublishedField(FRoot, name))
            if (!field->Assign(FRoot, component))
                FParser.Error(Format(u"Field %s of %s cannot hold a %s",
                                     {name, FRoot.ClassName(), componentClass->Name}));
        FParser.Next();
        ReadBody(*component, level);
    }

    // Path = value, where each step of the path but the last is a settings object.
    void ReadProperty(TComponent& component) {
        TObject* instance = &component;
        FComponent = &component;
        FPath.clear();
        for (;;) {
            const String name = ExpectIdentifierAt();
            FPath += FPath.empty() ? name : u"." + name;
            const TPropInfo* property = FindPublishedProperty(*instance, name);
            if (property == nullptr)
                PropertyError(Format(u"Property %s does not exist", {name}));
            FParser.Next();
            if (!FParser.IsSymbol(u'.')) {
                FParser.ExpectSymbol(u'=');
                ReadValue(*instance, *property);
                return;
            }
            FParser.Next();
            const auto* settings = std::get_if<TClassAccess>(&property->Access);
            instance = settings != nullptr ? settings->Get(*instance) : nullptr;
            if (instance == nullptr)
                PropertyError(Format(u"Property %s has no properties", {name}));
        }
    }

    void ReadValue(TObject& instance, const TPropInfo& property) {
        const TLayoutToken& token = FParser.Token();
        if (const auto* ordinal = std::get_if<TOrdinalAccess>(&property.Access)) {
            ordinal->Set(instance, ReadOrdinal(property.Kind, *ordinal));
        } else if (const auto* real = std::get_if<TFloatAccess>(&property.Access)) {
            if (token.Kind != TLayoutTokenKind::Integer && token.Kind != TLayoutTokenKind::Float)
                InvalidValue();
            const double value =
                token.Kind == TLayoutTokenKind::Float ? token.Float : double(token.Integer);
            FParser.Next();
            real->Set(instance, value);
        } else if (const auto* text = std::get_if<TStringAccess>(&property.Access)) {
            text->Set(instance, ReadString());
        } else if (const auto* event = std::get_if<TMethodAccess>(&property.Access)) {
            if (token.Kind != TLayoutTokenKind::Identifier)
                InvalidValue();
            const TMethodInfo* method = FindPublishedMethod(FRoot, token.Text);
            if (method == nullptr)
                PropertyError(
                    Format(u"Method %s does not exist in %s", {token.Text, FRoot.ClassName()}));
            if (*method->Signature != *event->Signature)
                PropertyError(
                    Format(u"Method %s does not fit the event's parameters", {token.Text}));
            FParser.Next();
            event->Bind(instance, FRoot, *method);
        } else if (const auto* reference = std::get_if<TComponentAccess>(&property.Access)) {
            if (token.Kind != TLayoutTokenKind::Identifier)
                InvalidValue();
            FReferences.push_back({&instance, reference, PropertyName(), token.Text, token.Line});
            FParser.Next();
        } else {
            InvalidValue(); // a settings object takes no value of its own
        }
    }

    std::int64_t ReadOrdinal(TTypeKind kind, const TOrdinalAccess& access) {
        const TLayoutToken& token = FParser.Token();
        std::int64_t value = 0;
        if (kind == tkSet) {
            FParser.ExpectSymbol(u'[');
            while (!FParser.IsSymbol(u']')) {
                if (value != 0)
                    FParser.ExpectSymbol(u',');
                value |= std::int64_t{1} << NameIndex(access.Names);
            }
        } else if (kind == tkEnumeration) {
            value = NameIndex(access.Names);
            return value;
        } else if (token.Kind == TLayoutTokenKind::Integer) {
            value = token.Integer;
            if (value < access.Min || value > access.Max)
                InvalidValue();
        } else {
            const auto ident =
                std::find_if(access.Idents.begin(), access.Idents.end(),
                             [&](const TIdentMapEntry& e) { return SameText(e.Name, token.Text); });
            if (token.Kind != TLayoutTokenKind::Identifier || ident == access.Idents.end())
                InvalidValue();
            value = ident->Value;
        }
        FParser.Next();
        return value;
    }

    // The ordinal of the identifier at the current token among names; moves past it.
    int NameIndex(TEnumNames names) {
        const TLayoutToken& token = FParser.Token();
        const auto found = std::find_if(names.begin(), names.end(), [&](std::u16string_view n) {
            return SameText(n, token.Text);
        });
        if (token.Kind != TLayoutTokenKind::Identifier || found == names.end())
            InvalidValue();
        FParser.Next();
        return static_cast<int>(found - names.begin());
    }

    // String pieces joined by "+", possibly across lines.
    String ReadString() {
        String value;
        for (;;) {
            if (FParser.Token().Kind != TLayoutTokenKind::String)
                InvalidValue();
            value += FParser.Token().Text;
            FParser.Next();
            if (!FParser.IsSymbol(u'+'))
                return value;
            FParser.Next();
        }
    }

    // Sets each component reference to the component of its name that the root owns.
    void ResolveReferences() const {
        for (const TPendingReference& reference : FReferences) {
            TComponent* component = FRoot.FindComponent(reference.Component);
            if (component == nullptr)
                PropertyError(reference.Property,
                              Format(u"Component %s does not exist", {reference.Component}),
                              reference.Line);
            if (!reference.Access->Set(*reference.Instance, component))
                PropertyError(reference.Property,
                              Format(u"Component %s is not a %s",
                                     {reference.Component, reference.Access->ClassName}),
                              reference.Line);
        }
    }

    String PropertyName() const { return FComponent->Name() + u"." + FPath; }

    [[noreturn]] void PropertyError(std::u16string_view detail) const {
        PropertyError(PropertyName(), detail, FParser.Token().Line);
    }

    [[noreturn]] static void PropertyError(const String& property, std::u16string_view detail,
                                           int line) {
        LayoutError(Format(u"Error reading %s: %s", {property, detail}), line);
    }

    [[noreturn]] void InvalidValue() const { PropertyError(u"Invalid property value"); }

    TComponent& FRoot;
    TLayoutParser FParser;
    std::vector<TComponent*> FLoaded;
    std::vector<TPendingReference> FReferences;
    // The property being read, for error messages.
    const TComponent* FComponent = nullptr;
    String FPath;
};

void ReadLayout(TComponent& root, std::string_view text) {
    TReader(root, text).ReadRoot();
}
