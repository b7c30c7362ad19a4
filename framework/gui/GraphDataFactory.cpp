/*
 * Turns a DrawClass element into a primitive by looking up its Type. MakeGraphData creates the
 * object and lets it read the element, while CreateGraphData wraps the same work and gives an
 * empty pointer on failure. The result still needs FinishCreate before it has a manager to draw
 * with.
 */
#include "framework/core/Shield.h"
#include "framework/gui/GraphLines.h"
#include "framework/gui/GraphShapes.h"
#include "support/Trace.h"

namespace {

template <typename Primitive>
TCGraphData* Create() {
    return new Primitive;
}

struct DrawClass {
    std::string_view name;
    TCGraphData* (*create)();
};

// A new framework primitive needs a line here to be found by its Type. Names must match exactly,
// including case.
constexpr DrawClass kDrawClasses[] = {
    {"DrawColorRect", Create<TCDrawGraph_ColorRect>},
    {"DrawPolygon", Create<TCDrawGraph_Polygon>},
    {"DrawLineStrip", Create<TCDrawGraph_LineStrip>},
    {"DrawText", Create<TCDrawGraph_Text>},
    {"DrawClippedTexture", Create<TCDrawGraph_ClippedTexture>},
    {"DrawGradientPipe", Create<TCDrawGraph_GradientPipe>},
    {"DrawLineSeries", Create<TCDrawGraph_LineSeries>},
    {"DrawSurroundScope", Create<TCDrawGraph_SurroundScope>},
};

}  // namespace

std::unique_ptr<TCGraphData> CreateGraphData(const tqXML::CXMLElement& drawClass,
                                             const TTDrawClassFactoryMap& pluginFactories) {
    return ShieldedOrEmpty([&] { return MakeGraphData(drawClass, pluginFactories); });
}

std::unique_ptr<TCGraphData> MakeGraphData(const tqXML::CXMLElement& drawClass,
                                           const TTDrawClassFactoryMap& pluginFactories) {
    const std::string name(drawClass.AttribText("Type"));
    std::unique_ptr<TCGraphData> primitive;
    // The plug-in's factories come first, so one of them can replace a framework class of the same
    // name.
    if (const auto own = pluginFactories.find(name); own != pluginFactories.end()) {
        primitive.reset(own->second());
    } else if (const auto known = std::ranges::find(kDrawClasses, name, &DrawClass::name);
               known != std::end(kDrawClasses)) {
        primitive.reset(known->create());
    }

    // This also catches a plug-in factory that returned null, which is then traced like an unknown
    // name.
    if (primitive) {
        primitive->ReadFromXML(&drawClass);
    } else {
        TRACE(kLibraryTraceLevel, "There is no draw class \"%s\"", name.c_str());
    }
    return primitive;
}
