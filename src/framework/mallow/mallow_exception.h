#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace tallygrid::mallow {

// Bad input to a state machine, a module or a utility function.
class MallowException : public std::runtime_error {
public:
    explicit MallowException(const std::string& message = {}, std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), _innerException(std::move(innerException)) {}

    // The failure that caused this one, if any.
    std::exception_ptr InnerException() const { return _innerException; }

private:
    std::exception_ptr _innerException;
};

}  // namespace tallygrid::mallow
