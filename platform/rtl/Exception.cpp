#include "platform/rtl/Exception.h"

#include "platform/rtl/Classes.h"

Exception::Exception(String message)
    : FMessage(std::move(message))
    , FWhat(Utf8Encode(FMessage)) {}

String Exception::ClassName() const {
    return ClassNameOf(typeid(*this));
}
