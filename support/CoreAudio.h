#pragma once

// Include this in place of the Core Audio headers.

#include "support/Com.h"

#include <mmdeviceapi.h>
#include <mmreg.h>
// The topology's data-flow constant would collide with our Out.
#define Out DataFlowOut
#include <devicetopology.h>
#include <endpointvolume.h>
#undef Out

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The system's headers declare these, but no library defines them.
inline constexpr GUID kEndpointProperties = {
    0x1da5d803, 0xd492, 0x4edd, {0x8c, 0x23, 0xe0, 0xc0, 0xff, 0xee, 0x7f, 0x0e}};
inline constexpr PROPERTYKEY kFormFactorProperty = {kEndpointProperties, 0};    // PKEY_AudioEndpoint_FormFactor
inline constexpr PROPERTYKEY kEndpointGuidProperty = {kEndpointProperties, 4};  // PKEY_AudioEndpoint_GUID
// PKEY_AudioEngine_DeviceFormat
inline constexpr PROPERTYKEY kDeviceFormatProperty = {
    {0xf19f064d, 0x082c, 0x4e27, {0xbc, 0x73, 0x68, 0x82, 0xa1, 0xbb, 0x8e, 0x4c}}, 0};
// KSNODETYPE_SUM
inline constexpr GUID kSumNodeType = {0xda441a60, 0xc556, 0x11d0, {0x8a, 0x2b, 0x00, 0xa0, 0xc9, 0x25, 0x5a, 0xc1}};

// All of these need a thread that has entered COM. They answer null or nothing on failure, and for a null argument.

ComPtr<IMMDeviceEnumerator> CreateDeviceEnumerator(HRESULT* result = nullptr);
// An empty id stands for the default render endpoint for multimedia.
ComPtr<IMMDevice> OpenAudioDevice(std::string_view id);
// In enumeration order, with null for a device that cannot be had.
std::vector<ComPtr<IMMDevice>> ListAudioDevices(EDataFlow flow, DWORD stateMask);

std::optional<std::string> DeviceIdOf(IMMDevice* device);
ComPtr<IPropertyStore> ReadablePropertiesOf(IMMDevice* device);

// A value of another type counts as missing.
std::optional<std::string> ReadTextProperty(IPropertyStore* store, const PROPERTYKEY& key);
std::optional<DWORD> ReadDWordProperty(IPropertyStore* store, const PROPERTYKEY& key);
