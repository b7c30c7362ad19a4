#pragma once

#include "framework/core/XMLElement.h"

// An object that is described by an XML element.
class TRESK_API CXMLable {
public:
    CXMLable();
    CXMLable(const CXMLable&);
    CXMLable& operator=(const CXMLable&);
    virtual ~CXMLable();

    // The element is the object's own and is never null.
    virtual void ReadFromXML(const tqXML::CXMLElement* element);
    // Adds the description to the element and returns it.
    virtual tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element);
};
