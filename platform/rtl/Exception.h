#pragma once
// The platform's exception classes. Every error that the program raises derives from Exception and
// carries its text in Message(); what() gives the same text in UTF-8 for the C++ side.

#include "platform/rtl/String.h"

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(String message);

    const String& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FWhat.c_str(); }
    // The class name of the most derived exception, as the last-chance handler shows it.
    String ClassName() const;

private:
    String FMessage;
    std::string FWhat;
};

// Text that cannot be converted (format strings, numbers, identifiers).
class EConvertError : public Exception {
    using Exception::Exception;
};

// An operation that the object's state does not allow, such as assigning unlike settings.
class EInvalidOperation : public Exception {
    using Exception::Exception;
};

// Assign between classes that cannot take each other's settings.
class EConvertAssign : public EConvertError {
    using EConvertError::EConvertError;
};

// A file that cannot be created or replaced.
class EFCreateError : public Exception {
    using Exception::Exception;
};

// A component stream that cannot be read.
class EReadError : public Exception {
    using Exception::Exception;
};

// A class name that no registry knows.
class EClassNotFound : public Exception {
    using Exception::Exception;
};

// A named resource that the program does not carry.
class EResNotFound : public Exception {
    using Exception::Exception;
};
