#include "framework/core/ExpatBinding.h"

#include <new>

#include "framework/core/Shield.h"

expatpp::expatpp() : m_parser(XML_ParserCreate(nullptr), XML_ParserFree) {
    XML_Parser parser = m_parser.get();
    if (!parser) throw std::bad_alloc();
    XML_SetElementHandler(parser, startElementCallback, endElementCallback);
    XML_SetCharacterDataHandler(parser, charDataCallback);
    XML_SetProcessingInstructionHandler(parser, processingInstructionCallback);
    XML_SetDefaultHandlerExpand(parser, defaultHandlerCallback);
    XML_SetUnparsedEntityDeclHandler(parser, unParsedEntityDeclCallback);
    XML_SetNotationDeclHandler(parser, notationDeclCallback);
}

expatpp::expatpp(const expatpp&) = default;
expatpp& expatpp::operator=(const expatpp&) = default;
expatpp::~expatpp() = default;

void expatpp::startElement(const XML_Char*, const XML_Char**) {}
void expatpp::endElement(const XML_Char*) {}
void expatpp::charData(const XML_Char*, int) {}
void expatpp::processingInstruction(const XML_Char*, const XML_Char*) {}
void expatpp::defaultHandler(const XML_Char*, int) {}
void expatpp::unparsedEntityDecl(const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {}
void expatpp::notationDecl(const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {}

int expatpp::XML_Parse(const char* text, int length, int isFinal) {
    XML_SetUserData(m_parser.get(), this);
    return ::XML_Parse(m_parser.get(), text, length, isFinal);
}

XML_Error expatpp::XML_GetErrorCode() const {
    return m_outOfMemory ? XML_ERROR_NO_MEMORY : ::XML_GetErrorCode(m_parser.get());
}
int expatpp::XML_GetCurrentLineNumber() const { return static_cast<int>(::XML_GetCurrentLineNumber(m_parser.get())); }
expatpp::operator void*() const { return m_parser.get(); }

void expatpp::Abort() {
    m_aborted = true;
    XML_StopParser(m_parser.get(), XML_FALSE);
}

bool expatpp::IsAborted() const { return m_aborted; }

template <typename Handler, typename... Arguments>
void expatpp::Forward(void* self, Handler handler, Arguments... arguments) {
    expatpp& binding = *static_cast<expatpp*>(self);
    if (binding.m_aborted) return;
    try {
        (binding.*handler)(arguments...);
    } catch (...) {
        binding.m_outOfMemory = StatusOfCurrentException() == kErrOutOfMemory;
        binding.Abort();
    }
}

void expatpp::startElementCallback(void* self, const XML_Char* name, const XML_Char** attributes) {
    Forward(self, &expatpp::startElement, name, attributes);
}

void expatpp::endElementCallback(void* self, const XML_Char* name) { Forward(self, &expatpp::endElement, name); }

void expatpp::charDataCallback(void* self, const XML_Char* characters, int length) {
    Forward(self, &expatpp::charData, characters, length);
}

void expatpp::processingInstructionCallback(void* self, const XML_Char* target, const XML_Char* data) {
    Forward(self, &expatpp::processingInstruction, target, data);
}

void expatpp::defaultHandlerCallback(void* self, const XML_Char* characters, int length) {
    Forward(self, &expatpp::defaultHandler, characters, length);
}

void expatpp::unParsedEntityDeclCallback(void* self, const XML_Char* entity, const XML_Char* base,
                                         const XML_Char* systemId, const XML_Char* publicId, const XML_Char* notation) {
    Forward(self, &expatpp::unparsedEntityDecl, entity, base, systemId, publicId, notation);
}

void expatpp::notationDeclCallback(void* self, const XML_Char* notation, const XML_Char* base, const XML_Char* systemId,
                                   const XML_Char* publicId) {
    Forward(self, &expatpp::notationDecl, notation, base, systemId, publicId);
}
