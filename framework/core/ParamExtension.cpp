/*
 * Supplies the defaults for extensions that share no data: the pointer starts as null and
 * CreateData makes nothing. The pointer is stored and returned without ever being deleted.
 */
#include "framework/core/ParamExtension.h"

TCParamExtension::Data::Data() = default;
TCParamExtension::Data::Data(const Data&) = default;
TCParamExtension::Data& TCParamExtension::Data::operator=(const Data&) = default;
TCParamExtension::Data::~Data() = default;

TCParamExtension::TCParamExtension() = default;
// Unlike the assignment below, this takes over the data pointer, so a copy made through it shares
// the data.
TCParamExtension::TCParamExtension(const TCParamExtension&) = default;
TCParamExtension& TCParamExtension::operator=(const TCParamExtension&) { return *this; }
TCParamExtension::~TCParamExtension() = default;

void TCParamExtension::SetDataPtr(Data* data) { m_data = data; }
TCParamExtension::Data* TCParamExtension::GetDataPtr() const { return m_data; }
TCParamExtension::Data* TCParamExtension::CreateData() const { return nullptr; }
