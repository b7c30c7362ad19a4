#include "framework/core/Errors.h"

const char* TTErrName(long code) {
    switch (code) {
        case kNoError: return "No error";
        case kErrFailed: return "The operation failed";
        case kErrNoProcessCode: return "No process code";
        case kErrInvalidArgument: return "Invalid argument";
        case kErrOutOfRange: return "Index out of range";
        case kErrNotSupported: return "Not supported";
        case kErrCancelled: return "Cancelled";
        case kErrFileRead: return "The file cannot be read";
        case kErrFileWrite: return "The file cannot be written";
        case kErrNoDefaultPath: return "No default path";
        case kErrNoResContainer: return "No resource container";
        case kErrResourceNotFound: return "Resource not found";
        case kErrBadXML: return "Malformed XML";
        case kErrBadData: return "The data is damaged or belongs to another plug-in";
        case kErrNotFound: return "Not found";
        case kErrGraphicsNotInitialized: return "The graphic manager is not initialised";
        case kErrOutOfMemory: return "Out of memory";
        case kErrInstanceNotCreated: return "The instance was not created";
        default: return "Unknown error";
    }
}
