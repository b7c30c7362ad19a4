/*
 * Defaults for an object without a description: reading ignores the element, writing returns it
 * with nothing added.
 */
#include "framework/core/XMLable.h"

CXMLable::CXMLable() = default;
CXMLable::CXMLable(const CXMLable&) = default;
CXMLable& CXMLable::operator=(const CXMLable&) = default;
CXMLable::~CXMLable() = default;

void CXMLable::ReadFromXML(const tqXML::CXMLElement*) {}
tqXML::CXMLElement* CXMLable::WriteToXML(tqXML::CXMLElement* element) { return element; }
