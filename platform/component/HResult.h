// Result codes of the component layer, numbered as automation hosts know them.
#pragma once

#include <cstdint>
#include <string>

namespace platform::component {

using HResult = std::int32_t;

constexpr HResult hresult(std::uint32_t bits) { return static_cast<HResult>(bits); }
constexpr bool succeeded(HResult result) { return result >= 0; }
constexpr bool failed(HResult result) { return result < 0; }

inline constexpr HResult S_Ok = 0;
inline constexpr HResult S_False = 1;
inline constexpr HResult E_NotImplemented = hresult(0x80004001);
inline constexpr HResult E_NoInterface = hresult(0x80004002);
inline constexpr HResult E_Pointer = hresult(0x80004003);
inline constexpr HResult E_Fail = hresult(0x80004005);
inline constexpr HResult E_Unexpected = hresult(0x8000FFFF);
inline constexpr HResult E_OutOfMemory = hresult(0x8007000E);
inline constexpr HResult E_InvalidArgument = hresult(0x80070057);
inline constexpr HResult Class_E_NoAggregation = hresult(0x80040110);
inline constexpr HResult Class_E_ClassNotAvailable = hresult(0x80040111);
inline constexpr HResult RegDb_E_ClassNotRegistered = hresult(0x80040154);
inline constexpr HResult SelfReg_E_Class = hresult(0x80040201);
inline constexpr HResult Co_E_ClassString = hresult(0x800401F3);
inline constexpr HResult ModuleNotFound = hresult(0x8007007E);
inline constexpr HResult ProcedureNotFound = hresult(0x8007007F);
inline constexpr HResult FileNotFound = hresult(0x80070002);
inline constexpr HResult Disp_E_MemberNotFound = hresult(0x80020003);
inline constexpr HResult Disp_E_TypeMismatch = hresult(0x80020005);
inline constexpr HResult Disp_E_UnknownName = hresult(0x80020006);
inline constexpr HResult Disp_E_NoNamedArgs = hresult(0x80020007);
inline constexpr HResult Disp_E_BadVarType = hresult(0x80020008);
inline constexpr HResult Disp_E_Exception = hresult(0x80020009);
inline constexpr HResult Disp_E_BadParamCount = hresult(0x8002000E);

// An interface-specific error of a component: FACILITY_ITF with the component's own code.
constexpr HResult interfaceError(std::uint16_t code) { return hresult(0x80040000u | code); }

// The text a host shows for a result code that carries no description of its own.
std::string describe(HResult result);

}  // namespace platform::component
