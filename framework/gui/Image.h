#pragma once

#include <vector>

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"
#include "framework/core/XMLable.h"

class CGraphicManagerAbs;
class Texture;

// One image of the skin: a cheap value that names a PNG resource. The graphic manager decodes and owns the pixels, by
// the time that they are first drawn. An image that is not valid or cannot be decoded draws nothing.
class TRESK_API CTQImage : public CXMLable {
public:
    static constexpr short kNoImage = -1;

    explicit CTQImage(short resID = kNoImage);
    CTQImage(const CTQImage& other);
    CTQImage& operator=(const CTQImage& other);
    ~CTQImage() override;

    // ResID, and the position from left and top. An element without a usable id leaves no image.
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    // Learns the bound rectangle without decoding. False, with a trace line, when a valid id names no PNG resource.
    bool FinishCreate(const CGraphicManagerAbs& manager);

    bool IsValid() const;
    bool IsTextureLoaded() const;
    short GetResID() const;
    // Another id forgets the size and the texture of the old one.
    void SetResID(short resID);
    // (0, 0) to the image's size; empty before FinishCreate.
    const TURect<short>& GetBoundRect() const;
    // Added to the point at which the image is drawn.
    const TCPoint<short>& GetPosition() const;
    void SetPosition(TCPoint<short> position);
    const Texture* GetImageRef() const;
    void SetImageRef(const Texture* texture);

    // Each puts the top left corner of what it draws at the point.
    void DrawImage(CGraphicManagerAbs& manager, TCPoint<short> point, double opacity = 1) const;
    void DrawPart(CGraphicManagerAbs& manager, const TURect<short>& source, TCPoint<short> point,
                  double opacity = 1) const;
    // One of the equal frames that are stacked in the image, counted from the top and limited to those there are.
    void DrawFrame(CGraphicManagerAbs& manager, long frame, long frameCount, TCPoint<short> point,
                   double opacity = 1) const;

private:
    const Texture* Load(CGraphicManagerAbs& manager) const;

    short m_resID;
    TURect<short> m_boundRect;
    TCPoint<short> m_position;
    mutable const Texture* m_imageRef = nullptr;
};

class TRESK_API CTQImageContainer {
public:
    std::vector<CTQImage>* GetImageVec();
    const std::vector<CTQImage>* GetImageVec() const;
    size_t GetImageVecSize() const;

private:
    std::vector<CTQImage> m_images;
};
