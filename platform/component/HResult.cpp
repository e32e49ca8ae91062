// Descriptions of the result codes for hosts that show them.
#include "platform/component/HResult.h"

#include <cstdio>

namespace platform::component {

// Turns a result code into text for error records: selected codes have fixed sentences, success
// gives an empty string, and any other code falls through to a generic line with its number in
// hexadecimal.
std::string describe(HResult result) {
    switch (result) {
        case S_Ok:
            return "";
        case E_NoInterface:
            return "No such interface supported";
        case E_Pointer:
            return "Invalid pointer";
        case E_OutOfMemory:
            return "Out of memory";
        case E_InvalidArgument:
            return "The parameter is incorrect";
        case Class_E_ClassNotAvailable:
            return "ClassFactory cannot supply requested class";
        case RegDb_E_ClassNotRegistered:
            return "Class not registered";
        case Co_E_ClassString:
            return "Invalid class string";
        case ModuleNotFound:
            return "The specified module could not be found";
        case ProcedureNotFound:
            return "The specified procedure could not be found";
        case Disp_E_MemberNotFound:
            return "Member not found";
        case Disp_E_TypeMismatch:
            return "Type mismatch";
        case Disp_E_UnknownName:
            return "Object doesn't support this property or method";
        case Disp_E_NoNamedArgs:
            return "Does not support named arguments";
        case Disp_E_BadVarType:
            return "Bad variable type";
        case Disp_E_BadParamCount:
            return "Invalid number of parameters";
        case Disp_E_Exception:
            return "Exception occurred";
        default:
            break;
    }
    // The longest text is 27 characters and its null, so it fits.
    char text[40];
    // The cast shows the code's bit pattern, as %X takes an unsigned value: E_Fail, which has no
    // case above, reads "Automation error 0x80004005", and S_False ends in 0x00000001 although it
    // is a success code.
    std::snprintf(text, sizeof text, "Automation error 0x%08X", static_cast<unsigned>(result));
    return text;
}

}  // namespace platform::component
