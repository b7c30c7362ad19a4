/*
 * Ties an image id to a size and a texture pointer that are both filled in later. FinishCreate
 * asks the manager for the size alone, while the draw methods all go through Load, which fetches
 * the texture when it is first needed and keeps the pointer. Drawing therefore does not depend on
 * FinishCreate, but GetBoundRect does.
 */
#include "framework/gui/Image.h"

#include <climits>

#include "framework/core/Numbers.h"
#include "framework/gui/GraphicManager.h"
#include "framework/gui/Texture.h"
#include "framework/gui/XMLFields.h"
#include "support/Trace.h"

CTQImage::CTQImage(short resID) : m_resID(resID) {}
CTQImage::CTQImage(const CTQImage&) = default;
CTQImage& CTQImage::operator=(const CTQImage&) = default;
CTQImage::~CTQImage() = default;

void CTQImage::ReadFromXML(const tqXML::CXMLElement* element) {
    const long resID = ParseLong(FieldText(*element, "ResID")).value_or(kNoImage);
    // The range is checked before the id is narrowed: 65541 would otherwise become 5 and name
    // another image.
    SetResID(resID >= 0 && resID <= SHRT_MAX ? short(resID) : kNoImage);
    m_position = ReadRect(*element).TopLeft();
}

tqXML::CXMLElement* CTQImage::WriteToXML(tqXML::CXMLElement* element) {
    WriteField(*element, "ResID", m_resID);
    if (m_position != TCPoint<short>()) {
        WriteField(*element, "left", m_position.h);
        WriteField(*element, "top", m_position.v);
    }
    return element;
}

bool CTQImage::FinishCreate(const CGraphicManagerAbs& manager) {
    if (!IsValid()) return true;
    const auto size = manager.GetImageSize(m_resID);
    if (!size) {
        TRACE(kLibraryTraceLevel, "There is no image %d", m_resID);
        return false;
    }
    m_boundRect = {0, 0, size->v, size->h};
    return true;
}

bool CTQImage::IsValid() const { return m_resID != kNoImage; }
bool CTQImage::IsTextureLoaded() const { return m_imageRef != nullptr; }
short CTQImage::GetResID() const { return m_resID; }

void CTQImage::SetResID(short resID) {
    // Setting the same id again keeps the size, so FinishCreate need not be repeated.
    if (resID == m_resID) return;
    m_resID = resID;
    m_boundRect = {};
    m_imageRef = nullptr;
}

const TURect<short>& CTQImage::GetBoundRect() const { return m_boundRect; }
const TCPoint<short>& CTQImage::GetPosition() const { return m_position; }
void CTQImage::SetPosition(TCPoint<short> position) { m_position = position; }
const Texture* CTQImage::GetImageRef() const { return m_imageRef; }
void CTQImage::SetImageRef(const Texture* texture) { m_imageRef = texture; }

void CTQImage::DrawImage(CGraphicManagerAbs& manager, TCPoint<short> point, double opacity) const {
    // The bound rectangle would not do as the source, because it is still empty when FinishCreate
    // has not run.
    DrawPart(manager, {0, 0, SHRT_MAX, SHRT_MAX}, point, opacity);
}

void CTQImage::DrawPart(CGraphicManagerAbs& manager, const TURect<short>& source, TCPoint<short> point,
                        double opacity) const {
    if (const Texture* texture = Load(manager)) manager.DrawTexture(*texture, source, point + m_position, opacity);
}

void CTQImage::DrawFrame(CGraphicManagerAbs& manager, long frame, long frameCount, TCPoint<short> point,
                         double opacity) const {
    // A count of zero or less must stop here: it would divide by zero below or give the clamp an
    // upper limit under its lower one.
    const Texture* texture = frameCount > 0 ? Load(manager) : nullptr;
    if (!texture) return;
    // With 4 frames in a height of 103, each is 25 high and the last 3 rows belong to none. Frame
    // 7 is limited to 3 and covers rows 75 to 100.
    const long height = texture->Height() / frameCount;
    const long top = std::clamp(frame, 0L, frameCount - 1) * height;
    DrawPart(manager, TURect<short>(top, 0, top + height, SHRT_MAX), point, opacity);
}

const Texture* CTQImage::Load(CGraphicManagerAbs& manager) const {
    if (!IsValid()) return nullptr;
    // A null result is not remembered as a failure, so the manager is asked again at the next
    // draw.
    if (!m_imageRef) m_imageRef = manager.GetTexture(m_resID);
    return m_imageRef;
}

std::vector<CTQImage>* CTQImageContainer::GetImageVec() { return &m_images; }
const std::vector<CTQImage>* CTQImageContainer::GetImageVec() const { return &m_images; }
size_t CTQImageContainer::GetImageVecSize() const { return m_images.size(); }
