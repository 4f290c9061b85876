#include "tests/rtl/LayoutFixtures.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Published.h"

void TGadget::SetLeft(int value) {
    FLeft = value;
    if (Log != nullptr)
        Log->push_back(Name() + u".Left");
}

void TGadget::Loaded() {
    if (Log != nullptr)
        Log->push_back(Name() + (Loading() ? u" loaded" : u" loaded twice") +
                       (FBuddy != nullptr ? u" with " + FBuddy->Name() : u""));
    TComponent::Loaded();
}

namespace {

constexpr std::u16string_view kShadeNames[] = {u"shLight", u"shDark", u"shGlossy"};
constexpr std::u16string_view kEdgeNames[] = {u"edLeft", u"edTop", u"edRight", u"edBottom"};
constexpr TIdentMapEntry kColourIdents[] = {{0x0000FF, u"clRed"}, {0x008000, u"clGreen"}};

const bool kPenPublished = TPublished<TPen>()
                               .Integer(u"Width", &TPen::Width, &TPen::SetWidth)
                               .Default(1)
                               .SetOf(u"Edges", &TPen::Edges, &TPen::SetEdges, kEdgeNames)
                               .Default(0u)
                               .Register();

const bool kGadgetPublished =
    TPublished<TGadget>()
        .Integer(u"Left", &TGadget::Left, &TGadget::SetLeft)
        .Integer(u"MinWidth", &TGadget::MinWidth, &TGadget::SetMinWidth)
        .Range(0, 1000)
        .Default(0)
        .Text(u"Caption", &TGadget::Caption, &TGadget::SetCaption)
        .Default(u"")
        .Boolean(u"Visible", &TGadget::Visible, &TGadget::SetVisible)
        .Default(true)
        .Enumeration(u"Shade", &TGadget::Shade, &TGadget::SetShade, kShadeNames)
        .Default(shLight)
        .Real(u"Ratio", &TGadget::Ratio, &TGadget::SetRatio)
        .Default(1.0)
        .Integer(u"Colour", &TGadget::Colour, &TGadget::SetColour)
        .Idents(kColourIdents)
        .Stored(&TGadget::IsColourStored)
        .Boolean(u"ParentColour", &TGadget::ParentColour, &TGadget::SetParentColour)
        .Default(true)
        .Object(u"Pen", &TGadget::Pen)
        .Event(u"OnPing", &TGadget::OnPing, &TGadget::SetOnPing)
        .Component(u"Buddy", &TGadget::Buddy, &TGadget::SetBuddy)
        .Event(u"OnProbe", &TGadget::OnProbe, &TGadget::SetOnProbe)
        .Register();

const bool kDarkGadgetPublished =
    TPublished<TDarkGadget>()
        .Enumeration(u"Shade", &TGadget::Shade, &TGadget::SetShade, kShadeNames)
        .Default(shDark)
        .Register();

const bool kRootPublished = TPublished<TGadgetRoot>()
                                .Field(u"First", &TGadgetRoot::First)
                                .Field(u"Second", &TGadgetRoot::Second)
                                .Field(u"Broken", &TGadgetRoot::Broken)
                                .Method(u"Ping", &TGadgetRoot::Ping)
                                .Method(u"Probe", &TGadgetRoot::Probe)
                                .Method(u"Glance", &TGadgetRoot::Glance)
                                .Register();

const bool kLoneRegistered = (RegisterClass(ComponentClassOf<TLoneGadget>()), true);

} // namespace
