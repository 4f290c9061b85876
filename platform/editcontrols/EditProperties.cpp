/*
 * Keeps an editor kind's settings and tells listeners of changes: Changed calls each listener at
 * once, or inside a BeginUpdate/EndUpdate bracket only marks the change for the outermost
 * EndUpdate to deliver. Assign copies through AssignSettings inside such a bracket, so one copy
 * gives at most one notification, even when it fails part way. View data and view info come from
 * overridable class references.
 */
#include "platform/editcontrols/EditProperties.h"

#include "platform/editcontrols/EditViewData.h"
#include "platform/editcontrols/EditViewInfo.h"

#include <algorithm>

TqcCustomEditProperties::TqcCustomEditProperties(TPersistent* owner)
    : FOwner(owner) {}

TqcCustomEditProperties::~TqcCustomEditProperties() = default;

void TqcCustomEditProperties::Assign(const TPersistent* source) {
    const auto* properties = dynamic_cast<const TqcCustomEditProperties*>(source);
    if (properties == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    BeginUpdate();
    try {
        AssignSettings(properties);
        Changed(); // settings that notify nobody (a symbology's own) change the editors too
    } catch (...) {
        EndUpdate(); // what was copied before the failure still reaches the editors
        throw;
    }
    EndUpdate();
}

void TqcCustomEditProperties::EndUpdate() {
    // A call with no bracket open does nothing, and an inner bracket only lowers the count: Begin,
    // Begin, Changed, End leaves the count at 1 with nobody told, and the last End brings it to 0
    // and tells each listener once.
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FChangedInUpdate)
        return;
    FChangedInUpdate = false;
    Changed();
}

void TqcCustomEditProperties::Changed() {
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    // A listener may add or remove listeners while it is told; each one present now is told.
    const auto listeners = FListeners;
    for (const auto& [key, handler] : listeners)
        handler(this);
}

void TqcCustomEditProperties::ChangeScale(int m, int d) {
    FScaleFactor.Change(m, d);
}

void TqcCustomEditProperties::AssignSettings(const TqcCustomEditProperties* /*source*/) {}

TqcCustomEditViewDataClass TqcCustomEditProperties::GetViewDataClass() const {
    return MetaClassOf<TqcCustomEditViewData, TqcCustomEditViewData, TqcCustomEditProperties*,
                       TqcCustomEditStyle*, bool>();
}

TqcCustomEditViewInfoClass TqcCustomEditProperties::GetViewInfoClass() const {
    return MetaClassOf<TqcCustomEditViewInfo, TqcCustomEditViewInfo>();
}

std::unique_ptr<TqcCustomEditViewData>
TqcCustomEditProperties::CreateViewData(TqcCustomEditStyle* style, bool isInplace) {
    return GetViewDataClass()->Create(this, style, isInplace);
}

std::unique_ptr<TqcCustomEditViewInfo> TqcCustomEditProperties::CreateViewInfo() const {
    return GetViewInfoClass()->Create();
}

void TqcCustomEditProperties::AddChangedListener(const void* key, TNotifyEvent handler) {
    FListeners.emplace_back(key, std::move(handler));
}

void TqcCustomEditProperties::RemoveChangedListener(const void* key) {
    // Removes every entry with this key, so a key added twice leaves entirely; an unknown key
    // changes nothing.
    std::erase_if(FListeners, [key](const auto& listener) { return listener.first == key; });
}
