#include "platform/editors/RegisteredClasses.h"

#include "platform/graphics/QtSupport.h"

#include <QCollator>
#include <QString>

namespace {

std::u16string_view BeforeHint(std::u16string_view description) {
    return description.substr(0, description.find(u'|'));
}

} // namespace

int CompareRegisteredClassDescriptions(std::u16string_view a, std::u16string_view b) {
    // The collator of the user's locale, made once: setting one up is costly, comparing is not.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(ToQString(BeforeHint(a)), ToQString(BeforeHint(b)));
}
