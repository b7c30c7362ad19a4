/*
 * Opens a small GUI made in memory from XML strings and images of one colour each, for tests that
 * operate controls and look at pixels. The constructor stores the resources that stay the same; a
 * test lists its controls, Tree turns them into the XML of a GUI, and OpenTree stores that and
 * opens an Algorithm over it. Algorithm reports parameter changes and gestures back into the
 * fixture's two logs, which the tests compare with what they expect.
 */
#pragma once

#include "support/Text.h"
#include "tests/support/WindowedGUI.h"

// A view of 400 by 300 pixels, so that a whole scale is a drag of 120, over a few parameters. Each test brings the
// controls that it needs.
class SmallTree : public WindowedGUI {
protected:
    // Puts the right half of the curve at the first band's gain when the curve is acknowledged, and keeps a log.
    struct Algorithm : cALGORITHM {
        Algorithm(TCFourCC layout, SmallTree& owner) : cALGORITHM({layout}, &owner.m_resources), test(owner) {
            // The callback is a static function, so the object travels as its first argument,
            // which OnGesture casts back.
            SetExecCallBack(OnGesture, reinterpret_cast<long>(this));
        }

        static long __cdecl OnGesture(long self, long opcode, void* param, void*, void*) {
            Algorithm& algorithm = *reinterpret_cast<Algorithm*>(self);
            // Plain value changes are not logged here. Any other opcode is taken as the begin or
            // end of a gesture, with param pointing to the parameter's id.
            if (opcode == kExecParamValue) return 0;
            const std::string& name = algorithm.GetParam(*static_cast<uint32_t*>(param)).GetName();
            algorithm.test.m_gestures.push_back((opcode == kExecTouchParam ? "+" : "-") + name);
            return 0;
        }

        long OnParamChanged(uint32_t param) override {
            test.m_changes.push_back(GetParam(param).GetName());
            // The curve depends on GAIN, so a change of GAIN marks CURVE as changed too, and
            // OnParamAcknowledged can redraw it with the new gain.
            if (param == test.IdOf("GAIN")) test.Param("CURVE").SetChangeMarker();
            // Runs after the name is logged, so a hook already finds its own change in m_changes.
            if (const auto hook = test.m_onChange) hook();
            return 0;
        }

        long OnParamAcknowledged(uint32_t param) override {
            short h = 0;
            for (TCPoint<short>& point : GetParam(param).GetGraphPoints(GetActiveSetup())) {
                // With the 51 points that CURVE declares, h runs from 0 to 1000 in steps of 20.
                // The 25 points up to 480 stay at 50, and the 26 from 500 on take the state of
                // GAIN. The points are set before the base class handles the acknowledgement.
                point.Set(h, h < 500 ? 50 : short(GetParamState(test.IdOf("GAIN"))));
                h += 20;
            }
            return cALGORITHM::OnParamAcknowledged(param);
        }

        cControl_X* CreateSpecificControls(CStandardGUI_X* owner, const std::string& className) override {
            // Only the class name "Own" gets a control from here, a plain cControl_X; other names
            // are answered with nullptr.
            return className == "Own" ? new cControl_X(owner) : nullptr;
        }

        using cALGORITHM::SetPresetsManager;
        // A reference to the fixture, which must therefore outlive the algorithm.
        SmallTree& test;
    };

    static constexpr short kBase = 10;

    // Every image is one colour, which tells its id.
    static TCRGBAColor ColorOf(int id) { return {uint8_t(id), 60, 200}; }
    // The id becomes the red level, so ids must stay within 0 to 255 to be told apart.
    void AddImage(int id, int width, int height) { m_resources.Set("PNG", id, MakePng(width, height, ColorOf(id))); }
    // Takes the red level as the id and checks that the whole pixel is the colour of that id. A
    // pixel of (10, 60, 200) gives 10, while white gives -1 because its green and blue do not fit.
    int ImageAt(Point where) const { return At(where) == ColorOf(At(where).red) ? At(where).red : -1; }

    static std::string Rect(const char* tag, int left, int top, int width, int height) {
        return Format("<%s left='%d' top='%d' width='%d' height='%d'/>", tag, left, top, width, height);
    }

    static std::string Bitmap(const char* type, int id) { return Format("<Bitmap Type='%s' ResID='%d'/>", type, id); }

    // uses are register types with blanks between them, each perhaps as "Alt:MouseHorizontal".
    static std::string Uses(const char* param, std::string_view uses, const std::string& windows = {}) {
        std::string text = Format("<Param Name='%s'>", param);
        for (const std::string_view use : SplitTokens(uses, " ")) {
            const std::vector<std::string_view> parts = SplitTokens(use, ":");
            // "Alt:MouseHorizontal" splits in two and gives the modifier Alt. Without a colon
            // there is one part, and parts.back() is the whole use.
            const std::string modifier = parts.size() > 1 ? " Modifiers='" + std::string(parts[0]) + "'" : "";
            text += "<RegisterType" + modifier + "> " + std::string(parts.back()) + " </RegisterType>";
        }
        return text + windows + "</Param>";
    }

    // 60 by 20 pixels of white text.
    static std::string TextWin(const char* type, int left, int top, const char* more = "") {
        return Format("<TextWin Type='%s'><Font Size='14'><ForeColor red='255' green='255' blue='255'/></Font>", type) +
               Rect("PositionRect", left, top, 60, 20) + more + "</TextWin>";
    }

    struct Control {
        const char* name;
        const char* type;
        // The control rectangle is 40 pixels square unless a size is given.
        Point at;
        // This and the other string members are XML that Tree inserts unchanged, so they must be
        // well formed.
        std::string params;
        std::string details{}, flags{}, bitmaps{};
        const char* direction = "omni";
        Point size{40, 40};
        std::string more{};
    };

    static std::string Tree(const std::vector<Control>& controls, const std::string& more = {}) {
        // The tab order starts with a name that Tree itself gives no control, so each tree also
        // exercises an entry that leads nowhere.
        std::string list, order = "<Control Name='Nowhere'/>";
        for (const Control& control : controls) {
            list += Format("<cCONTROLLER Name='%s'><Class Type='%s'>%s</Class><Direction> %s </Direction>",
                           control.name, control.type, control.details.c_str(), control.direction) +
                    Rect("ControlRect", control.at.h, control.at.v, control.size.h, control.size.v) + "<Flags>" +
                    control.flags + "</Flags><BitmapList>" + control.bitmaps + "</BitmapList><ParameterList>" +
                    control.params + "</ParameterList>" + control.more + "</cCONTROLLER>";
            // Filled in the same loop as the control list, so the tab order follows the order of
            // the vector.
            order += Format("<Control Name='%s'/>", control.name);
        }
        return "<GUITree version='3'>" + more + "<Flag_List><NoSelectRect/><SceneGraph/></Flag_List><ViewRect_List>" +
               "<ViewRect>" + Rect("Rect", 0, 0, 400, 300) + "</ViewRect></ViewRect_List><Pict_List>" +
               Bitmap("Base", kBase) + "</Pict_List><TabOrder_List><TabHORIZ>" + order +
               "</TabHORIZ></TabOrder_List><Control_List>" + list + "</Control_List></GUITree>";
    }

    // The name also serves as the label. For the toggles below, resolution equals the number of
    // values: SWITCH runs from 0 to 1 with 2, SHAPE from 0 to 2 with 3.
    static std::string Parameter(const char* name, const char* scale, double minimum, double maximum, double resolution,
                                 double initial, const char* more = "") {
        return Format(
            "<Parameter Name='%s'><Label>%s</Label><Scale><ScaleType>%s</ScaleType><Minimum>%g</Minimum>"
            "<Maximum>%g</Maximum><Resolution>%g</Resolution></Scale><InitialValue>%g</InitialValue>%s</Parameter>",
            name, name, scale, minimum, maximum, resolution, initial, more);
    }

    SmallTree() {
        AddImage(kBase, 400, 300);
        m_resources.Set(
            "XALG", 1001,
            "<cALGORITHMs><cALGORITHM><AlgType>'TEST'</AlgType><UndoLevel>20</UndoLevel></cALGORITHM></cALGORITHMs>");
        // LEVEL spans 120 steps, so a drag of 120 pixels moves it by one step per pixel. Its
        // initial value 60 and reset value 30 differ, which lets a test tell a reset from an
        // untouched parameter.
        m_resources.Set(
            "XPRM", 1000,
            "<Parameter_List>" +
                Parameter(
                    "LEVEL", "linear", 0, 120, 1, 60,
                    "<ResetValue>30</ResetValue><Units>dB</Units><DisplayFunction>DisplayFloat0</DisplayFunction>") +
                Parameter("FINE", "linear", 0, 1000, 1, 500) + Parameter("SWITCH", "toggle", 0, 1, 2, 0) +
                Parameter("ACTION", "toggle", 0, 1, 2, 0, "<Flags><DontSaveToPreset/></Flags>") +
                Parameter("SHAPE", "toggle", 0, 2, 3, 0) + Parameter("GAIN", "linear", -50, 50, 1, 0) +
                Parameter("FREQ", "linear", 0, 200, 1, 100) + Parameter("GAIN2", "linear", -50, 50, 1, 0) +
                Parameter("FREQ2", "linear", 0, 200, 1, 104) +
                Parameter("CURVE", "linear", 0, 1000, 1, 0,
                          "<Flags><NotSavable/></Flags><DrawClass Type='DrawLineStrip'><Data Type='Point'>51</Data>"
                          "<LineColor red='255' green='255' blue='255'/><LineThickness>9</LineThickness></DrawClass>") +
                "</Parameter_List>");
    }

    // The GUI reports the end of an open gesture to the log.
    ~SmallTree() override { m_gui.reset(); }

    long OpenTree(const std::string& tree, TCFourCC layout = "ONE ", std::unique_ptr<CStandardGUI_X> gui = nullptr) {
        // The tree has to be stored before Open, which builds the GUI from the resources.
        m_resources.Set("XGUI", 1000, tree);
        return Open(std::make_unique<Algorithm>(layout, *this), std::move(gui));
    }

    // A failed ASSERT leaves only this function, so the calling test carries on after it.
    void Show(const std::vector<Control>& controls) { ASSERT_EQ(OpenTree(Tree(controls)), kNoError); }

    // The parameters whose hook ran, and the gestures as the host heard of them: "+LEVEL" begins one, "-LEVEL" ends it.
    std::vector<std::string> m_changes, m_gestures;
    // Empty unless a test sets it, in which case it runs on every parameter change.
    std::function<void()> m_onChange;
};
