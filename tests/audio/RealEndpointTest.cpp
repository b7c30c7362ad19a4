// Against the system's own Core Audio, which must have a render endpoint. Nothing here changes a setting.

#include <gtest/gtest.h>

#include "audio/AudioProperties.h"
#include "audio/EndpointList.h"
#include "audio/SystemVolumeControl.h"
#include "support/Encoding.h"

namespace {

TEST(RealEndpoint, TheListAndTheWatcherAgreeOnTheDefaultEndpoint) {
    const CMyEndpointList list(kRenderAfterMix);
    const CMyEndpoint* const endpoint = list.FindDefault();
    ASSERT_NE(endpoint, nullptr);
    EXPECT_TRUE(list.IsEndpointActiveAndEnabled(endpoint->GetDeviceId()));
    EXPECT_NE(endpoint->GetDescription(), "");

    CAudioProperties byDefault, byId;
    byId.SetEndpointId(endpoint->GetDeviceId());
    EXPECT_TRUE(byDefault.RefreshEndpointFormat());
    EXPECT_EQ(byId.GetDeviceFormat(), byDefault.GetFormatSnapshot());
    EXPECT_TRUE(byId.IsFormatSupported(5, false));

    UINT formFactor = EndpointFormFactor_enum_count;
    EXPECT_EQ(byId.GetEndpointFormFactor(ToWide(endpoint->GetDeviceId()), formFactor), S_OK);
    EXPECT_LT(formFactor, UINT{EndpointFormFactor_enum_count});
}

TEST(RealEndpoint, TakesARegistrationAndOffersAMasterVolume) {
    const ComApartment apartment;
    struct : CPropChangeEvent {
    } listener;
    CAudioProperties watcher;
    EXPECT_TRUE(watcher.RegisterEndpointNotifications(&listener));
    EXPECT_TRUE(watcher.UnregisterEndpointNotifications());

    CSystemVolumeControl volume;
    EXPECT_FALSE(volume.InitEndpointVolume("{no such device}"));
    EXPECT_TRUE(volume.InitEndpointVolume(nullptr));
}

}  // namespace
