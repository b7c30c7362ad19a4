#pragma once

#include <expat.h>

#include <memory>

#include "framework/core/Export.h"

// Turns expat's callbacks into virtual calls. Copies share the parser, which reports to whichever of them is parsing.
class TRESK_API expatpp {
public:
    expatpp();
    expatpp(const expatpp&);
    expatpp& operator=(const expatpp&);
    virtual ~expatpp();

    virtual void startElement(const XML_Char* name, const XML_Char** attributes);
    virtual void endElement(const XML_Char* name);
    virtual void charData(const XML_Char* characters, int length);
    virtual void processingInstruction(const XML_Char* target, const XML_Char* data);
    virtual void defaultHandler(const XML_Char* characters, int length);
    virtual void unparsedEntityDecl(const XML_Char* entity, const XML_Char* base, const XML_Char* systemId,
                                    const XML_Char* publicId, const XML_Char* notation);
    virtual void notationDecl(const XML_Char* notation, const XML_Char* base, const XML_Char* systemId,
                              const XML_Char* publicId);

    // Zero on failure. An exception from a handler ends the parse as a failure, and leaves neither through expat nor
    // through here: a host's program could not catch it.
    int XML_Parse(const char* text, int length, int isFinal);
    // XML_ERROR_NO_MEMORY also when a handler ran out of memory, and XML_ERROR_ABORTED when it failed otherwise.
    XML_Error XML_GetErrorCode() const;
    int XML_GetCurrentLineNumber() const;
    operator void*() const;

    static void startElementCallback(void* self, const XML_Char* name, const XML_Char** attributes);
    static void endElementCallback(void* self, const XML_Char* name);
    static void charDataCallback(void* self, const XML_Char* characters, int length);
    static void processingInstructionCallback(void* self, const XML_Char* target, const XML_Char* data);
    static void defaultHandlerCallback(void* self, const XML_Char* characters, int length);
    static void unParsedEntityDeclCallback(void* self, const XML_Char* entity, const XML_Char* base,
                                           const XML_Char* systemId, const XML_Char* publicId,
                                           const XML_Char* notation);
    static void notationDeclCallback(void* self, const XML_Char* notation, const XML_Char* base,
                                     const XML_Char* systemId, const XML_Char* publicId);

protected:
    // For a handler: makes the parse fail. No handler is called afterwards.
    void Abort();
    bool IsAborted() const;

private:
    template <typename Handler, typename... Arguments>
    static void Forward(void* self, Handler handler, Arguments... arguments);

    std::shared_ptr<XML_ParserStruct> m_parser;
    bool m_aborted = false;
    bool m_outOfMemory = false;
};
