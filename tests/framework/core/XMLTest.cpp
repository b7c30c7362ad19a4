/*
 * Parses, compares, edits and writes small XML trees, and checks how the builder on top of Expat
 * reports failures. Most tests go through ParseXML and WriteXML, and use the tree's equality to
 * judge a round trip. The later ones drive CXMLTreeBuilder directly: text goes in through
 * XML_Parse, Expat calls the element and text handlers, and TakeTree hands over the result once
 * building is done. A subclass that throws from a chosen handler shows that a failed parse stops
 * and yields no tree.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "framework/core/XMLTreeBuilder.h"

namespace {

using tqXML::CXMLElement;
using tqXML::ParseXML;
using tqXML::WriteXML;

TEST(XML, ReadsValuesThroughBlanksAndComments) {
    const CXMLElement root = ParseXML(R"(<r size=" 22 " loose="-2.9px" on="true">
        <id> 4401 </id><code> 'SVVL' </code><list>1 <!-- gone -->2</list>
        <item kind="a">-0.5</item><item kind="b"/>
    </r>)")
                                 .value();
    // The root holds just line breaks and indentation between its children, and these do not count
    // as text.
    EXPECT_EQ(root.GetText(), "");
    EXPECT_EQ(root.ChildLong("id"), 4401);
    EXPECT_EQ(root.ChildFourCC("code").Value(), 0x5356564Cu);
    // The comment splits the text in two. The pieces are joined, and the blank before the comment
    // survives.
    EXPECT_EQ(root.ChildText("list"), "1 2");
    // Of several children with the same name the first is read.
    EXPECT_EQ(root.ChildDouble("item"), -0.5);
    EXPECT_EQ(root.FindChild("item", "kind", "b"), root.Children("item").at(1));
    // A missing child can still be asked for its own children and then gives the default, so
    // chained lookups need no check in between.
    EXPECT_EQ(root.Child("missing").ChildLong("id", 7), 7);
    EXPECT_TRUE(root.AttribBool("on"));

    long value = 0;
    EXPECT_TRUE(root.GetAttrib("size", value));
    // Returns false and leaves the variable alone, which is why it still holds 22 on the next
    // line.
    EXPECT_FALSE(root.GetAttrib("missing", value));
    EXPECT_EQ(value, 22);
    // GetAttrib takes the leading number of "-2.9px" and cuts off its fraction. AttribLong below
    // wants the whole text to be a number and falls back to its default.
    EXPECT_TRUE(root.GetAttrib("loose", value));
    EXPECT_EQ(value, -2);
    EXPECT_EQ(root.AttribLong("loose", 7), 7);
}

TEST(XML, TreesDifferInAnyDetail) {
    const CXMLElement tree = ParseXML("<a x='1' y='2'><b>t</b><c/></a>").value();
    EXPECT_EQ(tree, CXMLElement(tree));
    for (const char* other :
         {"<z x='1' y='2'><b>t</b><c/></z>", "<a y='2' x='1'><b>t</b><c/></a>", "<a x='1' y='3'><b>t</b><c/></a>",
          "<a x='1' y='2'><b>t </b><c/></a>", "<a x='1' y='2'><c/><b>t</b></a>", "<a x='1' y='2'><b>t</b></a>",
          "<a x='1' y='2'><b><![CDATA[t]]></b><c/></a>"}) {
        // The variants differ in turn in the element name, attribute order, attribute value, a
        // trailing blank, child order, number of children and the use of CDATA.
        EXPECT_NE(tree, ParseXML(other).value()) << other;
    }
    // Names are cut at a fixed length. These two differ from their 65th character on, so they end
    // up the same.
    EXPECT_EQ(CXMLElement(std::string(63, 'n') + "one"), CXMLElement(std::string(63, 'n') + "other"));
}

TEST(XML, AnElementCanBeAssignedItsOwnChild) {
    CXMLElement tree = ParseXML("<a><b><c/></b></a>").value();
    // The source is a part of the tree that is being replaced. Dropping the old children before
    // their content is taken over would destroy it.
    tree = tree.Child("b");
    EXPECT_EQ(tree, ParseXML("<b><c/></b>"));
}

TEST(XML, WhatIsWrittenReadsBackEqual) {
    // Holds markup characters, the end mark of a CDATA section, multi-byte characters and the line
    // breaks and tabs that an XML parser normalizes unless they are written as character
    // references. CDATA has no such references, which makes the "raw" child the hardest case.
    const char* awkward = " <&>\"' ]]> \t\r\n \xC3\xA9\xF0\x9F\x8E\xB5";
    CXMLElement root("root");
    root.SetAttrib("a", awkward).AddChild("text", awkward).AddChild("inner").AddChild("leaf");
    root.AddChild("raw", awkward).SetCData(true);
    EXPECT_EQ(ParseXML(WriteXML(root)), root);
}

TEST(XML, BytesThatXMLCannotHoldDoNotSpoilTheDocument) {
    CXMLElement root("root", "a\x01\xE9z\xED\xA0\x80");
    root.SetAttrib("bytes", "a\x01\xE9z");
    // A value is cut where a whole character ends, so it reads back as it is held.
    root.SetAttrib("cut", std::string(126, 'x') + "\xC3\xA9");
    const CXMLElement read = ParseXML(WriteXML(root)).value();
    // Each byte that cannot stand becomes one question mark: the control character, the \xE9
    // without its following bytes, and the three bytes of an encoded surrogate.
    EXPECT_EQ(read.GetText(), "a??z???");
    EXPECT_EQ(read.AttribText("bytes"), "a??z");
    // The last character needs two bytes and they do not both fit, so neither is kept. Half of it
    // would come back as a question mark.
    EXPECT_EQ(read.AttribText("cut"), std::string(126, 'x'));
}

TEST(XML, RefusesMalformedAndBottomlessDocuments) {
    std::string deep;
    // Handling one level per recursive call would exhaust the stack at this depth.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    for (const std::string& document : {std::string(), std::string("<a>"), std::string("<a/><b/>"), deep}) {
        EXPECT_FALSE(ParseXML(document)) << document.substr(0, 20);
    }
}

TEST(XML, BuilderTakesPiecesAndLocatesErrors) {
    tqXML::CXMLTreeBuilder builder;
    // The piece ends in the middle of the text, so "te" and "xt" have to be joined into one value.
    EXPECT_TRUE(builder.XML_Parse("<a>te", 5, false));
    EXPECT_FALSE(builder.IsBuildingDone());
    EXPECT_TRUE(builder.XML_Parse("xt</a>", 6, true));
    EXPECT_EQ(builder.TakeTree(), CXMLElement("a", "text"));

    tqXML::CXMLTreeBuilder failing;
    EXPECT_FALSE(failing.XML_Parse("<a>\n\n</b>", 9, true));
    EXPECT_EQ(failing.XML_GetErrorCode(), XML_ERROR_TAG_MISMATCH);
    EXPECT_EQ(failing.XML_GetCurrentLineNumber(), 3);
}

// Throws from the handler that the test names, once, and counts the handlers that run after it.
class ThrowingBuilder : public tqXML::CXMLTreeBuilder {
public:
    enum Where { kStart, kText, kEnd };

    // The name is held as a view, so its characters must outlive the builder.
    ThrowingBuilder(Where where, std::string_view name, std::function<void()> fault)
        : m_where(where), m_name(name), m_fault(std::move(fault)) {}

    void startElement(const XML_Char* name, const XML_Char** attributes) override {
        Handled();
        // The base class does its work first, so the exception arrives when the tree has already
        // changed.
        CXMLTreeBuilder::startElement(name, attributes);
        if (m_where == kStart && name == m_name) Throw();
    }
    void endElement(const XML_Char* name) override {
        Handled();
        CXMLTreeBuilder::endElement(name);
        if (m_where == kEnd && name == m_name) Throw();
    }
    void charData(const XML_Char* characters, int length) override {
        Handled();
        CXMLTreeBuilder::charData(characters, length);
        if (m_where == kText && std::string_view(characters, length) == m_name) Throw();
    }

    int handledAfterwards = 0;

private:
    // Adds 0 until the throw and 1 for each handler after it.
    void Handled() { handledAfterwards += m_thrown; }
    void Throw() {
        // Set before the call, because the fault leaves by an exception.
        m_thrown = true;
        m_fault();
    }

    Where m_where;
    std::string_view m_name;
    std::function<void()> m_fault;
    bool m_thrown = false;
};

// The last case throws once the whole tree stands: a parse that failed must not hand it over all the same.
TEST(XML, AnExceptionInAHandlerFailsTheParseAndLeavesNoTree) {
    const auto outOfMemory = [] { throw std::bad_alloc(); };
    const auto other = [] { throw std::runtime_error("a handler's own"); };
    const auto unknown = [] { throw 7; };
    const struct {
        ThrowingBuilder::Where where;
        std::string_view name;
        std::function<void()> fault;
        XML_Error error;
    } cases[] = {
        {ThrowingBuilder::kStart, "b", outOfMemory, XML_ERROR_NO_MEMORY},
        {ThrowingBuilder::kText, "x", other, XML_ERROR_ABORTED},
        {ThrowingBuilder::kEnd, "c", unknown, XML_ERROR_ABORTED},
        {ThrowingBuilder::kEnd, "a", outOfMemory, XML_ERROR_NO_MEMORY},
    };
    const std::string document = "<a><b>x</b><c/><d>y</d></a>";
    for (const auto& [where, name, fault, error] : cases) {
        ThrowingBuilder builder(where, name, fault);
        // Neither of the parser's results: if an exception escaped XML_Parse, the variable would
        // keep -1 and the next check would fail as well.
        int parsed = -1;
        EXPECT_NO_THROW(parsed = builder.XML_Parse(document.data(), static_cast<int>(document.size()), true)) << name;
        EXPECT_EQ(parsed, 0) << name;
        EXPECT_EQ(builder.XML_GetErrorCode(), error) << name;
        // Expat is C code that exceptions must not pass through, so the builder has to hold the
        // exception back and stop the parser. After a throw at <b>, the handlers for x, c and d
        // must not run.
        EXPECT_EQ(builder.handledAfterwards, 0) << name;
        EXPECT_FALSE(builder.IsBuildingDone()) << name;
        EXPECT_EQ(builder.TakeTree(), std::nullopt) << name;
    }
}

}  // namespace
