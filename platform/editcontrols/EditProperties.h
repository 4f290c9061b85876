#pragma once
// The properties of an editor kind: the settings that drive every editor made from them (a
// standalone control, or the in-place editors of a container such as a grid column), and the
// classes of the view data, view info and container that show them.

#include "platform/editcontrols/EditTypes.h"
#include "platform/editors/ScaleFactor.h"
#include "platform/rtl/Classes.h"

#include <memory>
#include <utility>
#include <vector>

class TqcCustomEdit;
class TqcCustomEditProperties;
class TqcCustomEditStyle;
class TqcCustomEditViewData;
class TqcCustomEditViewInfo;

// Class references, each constructed with the arguments that its factory takes.
using TqcCustomEditPropertiesClass = const TMetaClass<TqcCustomEditProperties, TPersistent*>*;
using TqcCustomEditViewDataClass =
    const TMetaClass<TqcCustomEditViewData, TqcCustomEditProperties*, TqcCustomEditStyle*, bool>*;
using TqcCustomEditViewInfoClass = const TMetaClass<TqcCustomEditViewInfo>*;
// An editor class constructed with its owner and whether it is in-place.
using TqcCustomEditClass = const TMetaClass<TqcCustomEdit, TComponent*, bool>*;

class TqcCustomEditProperties : public TPersistent {
public:
    // owner: the editor or container that holds the properties (borrowed); may be nullptr.
    explicit TqcCustomEditProperties(TPersistent* owner);
    ~TqcCustomEditProperties() override;
    TqcCustomEditProperties(const TqcCustomEditProperties&) = delete;
    TqcCustomEditProperties& operator=(const TqcCustomEditProperties&) = delete;

    TPersistent* Owner() const { return FOwner; }

    // From other properties: AssignSettings inside an update bracket, so that the editors hear
    // of the assignment once, when the bracket closes. Any other source goes the
    // persistent-object way ("Cannot assign a %s to a %s" for a source that cannot copy itself).
    void Assign(const TPersistent* source) override;

    // While an update bracket is open, Changed only marks the change; closing the outermost
    // bracket delivers one notification if anything changed inside it.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // Tells every editor that uses these properties to calculate its view again, re-apply its
    // automatic size and repaint (every listener, in the order they were added).
    void Changed();

    // The factor at which the properties' sizes are held; 1 / 1 until rescaled.
    const TqxScaleFactor& ScaleFactor() const { return FScaleFactor; }
    // Rescales the properties by m / d. The base changes the scale factor; a subclass scales its
    // sizes too.
    virtual void ChangeScale(int m, int d);

    virtual TqcCustomEditViewDataClass GetViewDataClass() const;
    // The editor class that a container creates in-place from these properties.
    virtual TqcCustomEditClass GetContainerClass() const = 0;
    virtual TqcCustomEditViewInfoClass GetViewInfoClass() const;
    // The base sets are empty.
    virtual TqcEditSpecialFeatures GetSpecialFeatures() const { return {}; }
    virtual TqcEditSupportedOperations GetSupportedOperations() const { return {}; }

    // A view data of GetViewDataClass for an editor (or a container's cell) in the style.
    std::unique_ptr<TqcCustomEditViewData> CreateViewData(TqcCustomEditStyle* style,
                                                          bool isInplace);
    std::unique_ptr<TqcCustomEditViewInfo> CreateViewInfo() const;

    // Whoever shows these properties (an editor, a container) listens for Changed. The key names
    // the listener for RemoveChangedListener; a listener must leave before it dies.
    void AddChangedListener(const void* key, TNotifyEvent handler);
    void RemoveChangedListener(const void* key);

protected:
    // Copies the settings of another properties object (Assign's work); the base has no
    // settings of its own.
    virtual void AssignSettings(const TqcCustomEditProperties* source);

private:
    TPersistent* FOwner;
    TqxScaleFactor FScaleFactor;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
    std::vector<std::pair<const void*, TNotifyEvent>> FListeners;
};
