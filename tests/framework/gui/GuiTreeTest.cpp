/*
 * Opens small GUI trees from XML and checks what each layout gets, how faults are reported, and
 * that the quick path for reading a layout agrees with the slow one. A SubComp attribute lists the
 * layouts an element belongs to, and an element without one belongs to them all. CutOtherLayouts
 * removes foreign elements from the text before parsing and returns nothing where it cannot;
 * FilterByLayout takes them out of a parsed tree. ParseLayout must give the same tree as the
 * filter in both cases, or throw if the document is broken.
 */
#include "framework/core/XMLTreeBuilder.h"
#include "framework/gui/GuiTree.h"
#include "framework/gui/LayoutExcerpt.h"
#include "support/Trace.h"
#include "tests/framework/gui/SmallTree.h"
#include "tests/support/TraceCapture.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using GuiTree = SmallTree;

// The sizes come once as attributes and once as child elements with spaces around the number, and
// both forms must be read. The control of layout DDDD has a class that would fail, but none of the
// layouts opened below includes it.
constexpr char kLayouts[] = R"(<GUITree version="3">
  <ViewRect_List>
    <ViewRect SubComp="AAAA"><Rect left="0" top="0" width="100" height="80"/></ViewRect>
    <ViewRect SubComp="BBBB;CCCC"><Rect><left>0</left><top>0</top><width> 200 </width><height>90</height></Rect></ViewRect>
  </ViewRect_List>
  <PluginSpecificData><Note Text="a" SubComp="AAAA"/><Note Text="b" SubComp="BBBB"/><Note Text="all"/></PluginSpecificData>
  <Control_List>
    <cCONTROLLER Name="Shared" SubComp="AAAA;BBBB"><Class Type="Own"/>
      <ParameterList><Param Name="LEVEL"/><Param Name="FINE" SubComp="BBBB"/></ParameterList>
    </cCONTROLLER>
    <cCONTROLLER Name="Second" SubComp="BBBB"><Class Type="Toggle"/>
      <ParameterList><Param Name="LEVEL"/></ParameterList>
    </cCONTROLLER>
    <cCONTROLLER Name="Broken" SubComp="DDDD"><Class Type="Unheard"/></cCONTROLLER>
  </Control_List>
</GUITree>)";

struct NotingGUI : CStandardGUI_X {
    using CStandardGUI_X::CStandardGUI_X;

    void ReadXML_PluginSpecific(const tqXML::CXMLElement* element) override {
        // The texts are joined in document order, so one string shows which notes were left and in
        // what order. A second reading appends, so a caller must empty it first.
        for (const tqXML::CXMLElement* note : element->Children()) notes += note->AttribText("Text");
    }

    std::string notes;
};

TEST_F(GuiTree, EachLayoutGetsItsOwnElementsAtAnyDepth) {
    // For BBBB the notes b and all give "ball", and both controls use LEVEL. FINE is itself marked
    // BBBB inside the shared control, so AAAA gets that control without it. A layout that is named
    // nowhere keeps the unmarked note and has no width.
    const struct {
        TCFourCC layout;
        short width;
        const char* notes;
        size_t controls, controlsOfFine;
    } cases[] = {
        {"AAAA", 100, "aall", 1, 0}, {"BBBB", 200, "ball", 2, 1}, {"CCCC", 200, "all", 0, 0}, {"NONE", 0, "all", 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.layout.ToString());
        ASSERT_EQ(OpenTree(kLayouts, expected.layout, std::make_unique<NotingGUI>(&m_resources)), kNoError);
        auto& gui = static_cast<NotingGUI&>(*m_gui);
        // The second round reads the whole document into the same GUI, from an element that was
        // not filtered before. The counts must stay as they were, so the controls of the first
        // reading have to be replaced and not added to.
        for (const bool fromElement : {false, true}) {
            if (fromElement) {
                gui.notes.clear();
                // The parsed tree is a temporary that ends with this statement, so FinishCreate
                // has to manage without it. The cast is there because the address of a temporary
                // cannot be taken directly.
                gui.ReadFromXML(&static_cast<const tqXML::CXMLElement&>(*tqXML::ParseXML(kLayouts)));
                ASSERT_EQ(gui.FinishCreate(), kNoError);
            }
            TURect<short> view;
            gui.GetViewRect(&view);
            EXPECT_EQ(view.Width(), expected.width);
            EXPECT_EQ(gui.notes, expected.notes);
            EXPECT_EQ(gui.GetNumControllers(), expected.controls);
            EXPECT_EQ(Param("LEVEL").GetControls().size(), expected.controls);
            EXPECT_EQ(Param("FINE").GetControls().size(), expected.controlsOfFine);
        }
    }
}

TEST_F(GuiTree, AFaultLeavesAnEmptyGUIWithACodeAndATraceLine) {
    AddImage(20, 4, 4);
    const std::string level = Uses("LEVEL", "None");
    // The sound control comes first, so that a fault in the second one shows whether what was
    // already built is taken back.
    const auto with = [&](Control bad) { return Tree({{"Good", "TextKnob", {10, 10}, level}, bad}); };
    // Each case gives the code expected from OpenTree and a piece of text that one of the traced
    // lines must contain, such as the name of the control or the value at fault.
    const struct {
        std::string tree;
        long code;
        const char* trace;
    } cases[] = {
        {"", kErrResourceNotFound, "missing"},
        {"<GUITree>\n<Flag_List></GUITree>", kErrBadXML, "line 2"},
        {"<Other/>", kErrBadXML, "root"},
        {with({"Bad", "Dial", {}, level}), kErrNotFound, "\"Bad\": unknown class \"Dial\""},
        {with({"Bad", "Toggle", {}, Uses("LOUDNESS", "None")}), kErrNotFound, "LOUDNESS"},
        {with({"Bad", "Toggle", {}, ""}), kErrBadXML, "no parameter"},
        {with({"Bad", "Toggle", {}, Uses("LEVEL", "Sideways")}), kErrBadXML, "Sideways"},
        {with({"Bad", "Toggle", {}, level, "", "<shiny/>"}), kErrBadXML, "shiny"},
        {with({"Bad", "Toggle", {30000, 0}, level}), kErrBadXML, "left"},
        {with({"Bad", "Toggle", {}, level, Bitmap("Pushed", 99)}), kErrResourceNotFound, "image 99"},
        {with({"Bad", "Toggle", {}, Uses("LEVEL", "None", TextWin("Label", 0, 0, "<EraseBitmap ResID='98'/>"))}),
         kErrResourceNotFound, "image 98"},
        {with({"Bad", "RotationKnob", {}, level, "<Steps>0</Steps><BitmapSequence ResID='20'/>"}), kErrBadXML, "Steps"},
        {with({"Bad", "RotationKnob", {}, level, "<Steps>4</Steps>"}), kErrBadXML,
         "\"Bad\": BitmapSequence has no usable image id"},
        {with({"Bad", "DigitDisplay", {}, level, "<Digits>2</Digits>"}), kErrBadXML,
         "\"Bad\": BitmapSequence has no usable image id"},
        {with({.name = "Bad",
               .type = "Graph",
               .at = {},
               .params = level,
               .more = "<DependentsList><Dependent>Lost</Dependent></DependentsList>"}),
         kErrNotFound, "Lost"},
    };
    TraceCapture capture;
    // Those of the product's own lines leave the library's out.
    for (const int level : {3, 4, 7}) {
        SetTraceLevel(level);
        OpenTree(cases[0].tree);
        EXPECT_THAT(capture.TakeLines(), IsEmpty()) << level;
    }
    SetTraceLevel(kLibraryTraceLevel);
    for (const auto& [tree, code, trace] : cases) {
        SCOPED_TRACE(trace);
        EXPECT_EQ(OpenTree(tree), code);
        // TakeLines also empties the capture, so a line from one case cannot satisfy the next.
        EXPECT_THAT(capture.TakeLines(), Contains(HasSubstr(trace)));
        EXPECT_EQ(m_gui->GetNumControllers(), 0u);
        // The parameter lives outside the GUI's list of controls, so it is asked separately
        // whether a discarded control is still attached to it.
        EXPECT_THAT(Param("LEVEL").GetControls(), IsEmpty());
        // Mouse and keyboard must find nothing to act on in the empty GUI.
        Drag({30, 30}, 0, -10);
        EXPECT_FALSE(Key(VK_TAB));
    }
    SetTraceLevel(-1);
}

// A tree of layout AAAA with other elements before its own.
std::string TreeWith(const std::string& other) {
    // The root is at depth 1 and the list at depth 2, so the other elements begin at depth 3. The
    // note after them shows that the cut resumes in the right place.
    return "<GUITree version=\"3\"><List>" + other + "<Note SubComp=\"AAAA\" Text=\"kept\"/></List></GUITree>";
}

// Elements of layout BBBB nested so that the innermost lies at that depth of a TreeWith document.
std::string OtherLayoutAtDepth(size_t depth) {
    constexpr size_t kAboveOther = 2;
    // The outer element takes one level itself: for depth 5 two more are nested in it. A depth
    // below 3 would wrap around in this unsigned subtraction.
    const size_t nested = depth - kAboveOther - 1;
    std::string elements = "<c SubComp=\"BBBB\">";
    for (size_t i = 0; i < nested; ++i) elements += "<d>";
    for (size_t i = 0; i < nested; ++i) elements += "</d>";
    return elements + "</c>";
}

// An element whose SubComp list of that length names AAAA last, and BBBB before.
std::string NamedLastInListOf(size_t length) {
    // The two names and the semicolon between them take 9 characters, and leading semicolons,
    // which name nothing, fill the rest. The length must be at least 9.
    return "<c SubComp=\"" + std::string(length - 9, ';') + "BBBB;AAAA\"/>";
}

// The parser passes over other layouts quickly, but a fault in them still spoils the whole tree, as it always did. So
// does a depth that the tree builder refuses, though it lies in another layout.
TEST(GuiTreeLayouts, AFaultAnywhereSpoilsTheTreeAndAnythingElseReadsAsAWhole) {
    constexpr size_t kMostDepth = tqXML::CXMLTreeBuilder::kMaxDepth;
    // The sound documents hold things a quick scan could trip over, such as a bare > in text,
    // comments, processing instructions and CDATA. The broken ones have their fault inside an
    // element of BBBB or after the root, where a scan that just looks for the closing tag would
    // miss it.
    const struct {
        std::string document;
        bool parses;
    } cases[] = {
        {TreeWith(OtherLayoutAtDepth(kMostDepth)), true},
        {TreeWith("<!-- not cut -->" + OtherLayoutAtDepth(kMostDepth)), true},
        {TreeWith(OtherLayoutAtDepth(kMostDepth + 1)), false},
        {TreeWith("<c SubComp=\"BBBB\"/>" + OtherLayoutAtDepth(kMostDepth + 1)), false},
        {TreeWith("<c SubComp=\"BBBB\"><d/></c>"), true},
        {TreeWith("<c SubComp=\" BBBB ; AAAA \" x=\"1\"><d SubComp=\"BBBB\"/>text</c>"), true},
        {TreeWith("<c SubComp=\"BB\tBB\"/>"), true},
        {TreeWith("<c SubComp=\"BBBB\" a='1'>&amp; a > b <!-- note --><?pi x?><![CDATA[<]]></c>"), true},
        {TreeWith("<c SubComp=\"BBBB\">caf\xC3\xA9</c>"), true},
        {"<?xml version=\"1.0\"?>\n" + TreeWith("<c SubComp=\"BBBB\"/>") + "\n ", true},
        {TreeWith("<c SubComp=\"BBBB\"><d></e></c>"), false},
        {TreeWith("<c SubComp=\"BBBB\"><d>"), false},
        {TreeWith("<c SubComp=\"BBBB\" a=\"1\" a=\"2\"/>"), false},
        {TreeWith("<c SubComp=\"BBBB\" a=\"1\"b=\"2\"/>"), false},
        {TreeWith("<c SubComp=\"BBBB\" a=1/>"), false},
        {TreeWith("<c SubComp=\"BBBB\" a=\"x<y\"/>"), false},
        {TreeWith("<c SubComp=\"BBBB\">&nope;</c>"), false},
        {TreeWith("<c SubComp=\"BBBB\">]]></c>"), false},
        {TreeWith("<c SubComp=\"BBBB\">\xFF</c>"), false},
        {TreeWith("<c SubComp=\"BBBB\">\x01</c>"), false},
        {TreeWith("<c SubComp=\"BBBB\"></ c>"), false},
        {TreeWith("") + "<GUITree/>", false},
        {TreeWith("") + "text", false},
    };
    for (const auto& [document, parses] : cases) {
        SCOPED_TRACE(document);
        const std::optional<tqXML::CXMLElement> whole = tqXML::ParseXML(document);
        // First holds the table against the parser itself, so that the expectations below rest on
        // what it really accepts.
        ASSERT_EQ(whole.has_value(), parses);
        if (!parses) {
            // The cut must refuse the document and not hand on a text without the fault, since the
            // shortened text would then parse.
            EXPECT_FALSE(CutOtherLayouts(document, "AAAA"));
            EXPECT_THROW(ParseLayout(document, "AAAA"), GuiTreeError);
            continue;
        }
        EXPECT_TRUE(ParseLayout(document, "AAAA") == FilterByLayout(*whole, "AAAA"));
    }
}

// The parser joins a CR and the LF after it into one line end, and drops the indentation between an element's children,
// which a cut can change; an element keeps only so much of a SubComp list. There the whole document is read, and the
// tree is the same either way.
TEST(GuiTreeLayouts, ACutThatWouldChangeWhatTheParserMakesIsNotTaken) {
    // In the first case, removing the element would bring the CR and the LF together and turn two
    // line ends into one. Where just blanks would be left in an element they would no longer be
    // indentation between children, so that is refused too; a remaining child or other text makes
    // the cut possible again. In the last two cases the list is 1 or 4 characters too long, so the
    // name AAAA at its end is kept in part or not at all.
    const struct {
        std::string document;
        bool cut;
    } cases[] = {
        {"<a>x\r<b SubComp=\"BBBB\"/>\ny</a>", false},
        {TreeWith("<c>x\r<d SubComp=\"BBBB\"/>\ny</c>"), false},
        {TreeWith("<c>x\r<d SubComp=\"BBBB\"/><e SubComp=\"CCCC\"><f/></e>\ny</c>"), false},
        {TreeWith("<c>x\r<d SubComp=\"BBBB\"/>y\n</c>"), true},
        {TreeWith("<c>x\r\n<d SubComp=\"BBBB\"/>\r\ny</c>"), true},
        {TreeWith("<c> <d SubComp=\"BBBB\"/>\n\t</c>"), false},
        {TreeWith("<c>\r\n  <d SubComp=\"BBBB\"><e/></d>\r\n  <e SubComp=\"CCCC\"/>\r\n</c>"), false},
        {TreeWith("<c> <d SubComp=\"BBBB\"/> <e/> </c>"), true},
        {TreeWith("<c><d SubComp=\"BBBB\"/></c>"), true},
        {TreeWith("<c> x <d SubComp=\"BBBB\"/> </c>"), true},
        {TreeWith(NamedLastInListOf(kMostLayoutsKept)), true},
        {TreeWith(NamedLastInListOf(kMostLayoutsKept + 1)), false},
        {TreeWith(NamedLastInListOf(kMostLayoutsKept + 4)), false},
    };
    for (const auto& [document, cut] : cases) {
        // Printed with escapes, so that the CR and LF that matter here can be read in a failure
        // message.
        SCOPED_TRACE(testing::PrintToString(document));
        const std::optional<tqXML::CXMLElement> whole = tqXML::ParseXML(document);
        ASSERT_TRUE(whole);
        EXPECT_EQ(CutOtherLayouts(document, "AAAA").has_value(), cut);
        // Checked for both outcomes: where the cut is refused, ParseLayout has to fall back to the
        // whole document and still give the same tree.
        EXPECT_TRUE(ParseLayout(document, "AAAA") == FilterByLayout(*whole, "AAAA"));
    }
}

}  // namespace
