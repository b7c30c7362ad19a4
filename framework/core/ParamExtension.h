#pragma once

#include "framework/core/Scales.h"
#include "framework/core/XMLable.h"

// Gives a parameter behaviour beyond value and scale. Read from the parameter's ExtensionClass element.
class TRESK_API TCParamExtension : public CXMLable {
public:
    // Whatever several extensions share. No extension owns it.
    class TRESK_API Data {
    public:
        Data();
        Data(const Data&);
        Data& operator=(const Data&);
        virtual ~Data();

        virtual void Reset() = 0;
    };

    TCParamExtension();
    TCParamExtension(const TCParamExtension&);
    ~TCParamExtension() override;

    // The caller owns the copy.
    virtual TCParamExtension* CreateCopy() const = 0;
    virtual void SetDataPtr(Data* data);
    virtual Data* GetDataPtr() const;
    virtual Data* CreateData() const;

protected:
    // Keeps this extension's own data pointer.
    TCParamExtension& operator=(const TCParamExtension&);

private:
    Data* m_data = nullptr;
};

// The caller of a factory owns what it returns.
using TTParamExtensionFactoryMap = TTNameMap<TCParamExtension* (*)()>;
