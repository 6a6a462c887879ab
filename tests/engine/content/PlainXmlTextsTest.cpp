#include "PlainXmlTexts.h"
#include "DomAttributes.h"
#include "CXMLParser.h"
#include "RandomSource.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

const QStringList kNames = {QStringLiteral("selectionheader"), QStringLiteral("answerheader"),
                            QStringLiteral("itemtext")};

// What the DOM makes of the text: the trimmed text of every element of each name.
std::vector<QStringList> domTexts(const QString& xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    std::vector<QStringList> texts;
    for (const QString& name : kNames) {
        QStringList found;
        const QDomNodeList elements = doc.elementsByTagName(name);
        for (int i = 0; i < elements.size(); ++i)
            found << elements.item(i).toElement().text().trimmed();
        texts.push_back(found);
    }
    return texts;
}

} // namespace

TEST(PlainXmlTexts, PlainXmlReadsAsTheDomReadsIt)
{
    const char* const plain[] = {
        "<question><selectionheader>Available storage.</selectionheader><answerheader>Ordered"
        "</answerheader><itemtext>Step one café.</itemtext><itemtext>Step two.</itemtext>"
        "</question>",
        "\n<q>\n  <selectionheader>\n   Head  \n</selectionheader >\n  <itemtext> a > b </itemtext>"
        "\n  <itemtext>   </itemtext><itemtext/><itemtext />\n</q  >\n",
        "<q><group><itemtext>deep</itemtext></group><itemtext>top</itemtext><x.y-z_1/></q>",
        "<q><other>not wanted</other><itemtext>\u00a0</itemtext><itemtext>] ]></itemtext></q>",
        "<q/>",
    };
    for (const char* xml : plain) {
        const auto texts = PlainXmlTexts::read(QString::fromUtf8(xml), kNames, 256);
        ASSERT_TRUE(texts) << xml;
        EXPECT_EQ(*texts, domTexts(QString::fromUtf8(xml))) << xml;
    }
}

TEST(PlainXmlTexts, AnythingButPlainXmlIsLeftToTheDom)
{
    const char* const others[] = {
        // Well-formed, but beyond plain XML.
        "<?xml version='1.0'?><q/>",
        "<q a='1'/>",
        "<q><itemtext>a &amp; b</itemtext></q>",
        "<q><itemtext>&#65;</itemtext></q>",
        "<q><itemtext>a\r\nb</itemtext></q>",
        "<q><itemtext>a<!-- note -->b</itemtext></q>",
        "<q><itemtext><![CDATA[a]]></itemtext></q>",
        "<!DOCTYPE q [<!ENTITY e 'x'>]><q><itemtext>&e;</itemtext></q>",
        "<q><?pi data?><itemtext>a</itemtext></q>",
        "<q><itemtext>a<b>bold</b></itemtext></q>",
        "<a:q xmlns:a='urn:x'/>",
        "<xmlq/>",
        // Not XML at all.
        "<q><itemtext>unclosed</q>",
        "<q></r>",
        "<q>]]></q>",
        "<q>\x01</q>",
        "<q/><r/>",
        "<q/>text",
        "text<q/>",
        "not xml",
        "",
    };
    for (const char* xml : others)
        EXPECT_FALSE(PlainXmlTexts::read(QString::fromUtf8(xml), kNames, 256)) << xml;
    EXPECT_FALSE(PlainXmlTexts::read(QStringLiteral("<a><b><c/></b></a>"), kNames, 2));
    EXPECT_TRUE(PlainXmlTexts::read(QStringLiteral("<a><b/></a>"), kNames, 2));
}

// A list question read from its plain texts still counts as the loaded document.
TEST(PlainXmlTexts, ThePlainlyReadQuestionIsTheLoadedDocument)
{
    SeededRandom random(3);
    Service<RandomSource>::Scoped scope(random);
    CXMLParser parser;
    QVariantList array;
    parser.ParseXMLHesketQuestion(
        QStringLiteral("<q><selectionheader>s</selectionheader><answerheader>a</answerheader>"
                       "<itemtext>one</itemtext></q>"),
        array);
    EXPECT_EQ(array, (QVariantList{QVariant(), "s", "a", "one"}));
    EXPECT_EQ(parser.XMLelement(QStringLiteral("answerheader"), QStringLiteral("required")), "a");
    EXPECT_EQ(parser.XMLParseIntoCollection(QStringLiteral("itemtext")).size(), 1);
}

// Elements with attributes, as case studies carry them: each element of each name with its own
// attributes, its parent's and its text, as the DOM has them.
TEST(PlainXmlTexts, PlainElementsReadAsTheDomReadsThem)
{
    const char* const plain[] = {
        "<c><t d=\"Background\"><e o='Overview' x=\"A 'quoted' > text\"/><e o='' x='2'/></t>"
        "<t d='Net'><e>  sites.gif </e></t></c>",
        "<c>\n <t  d = 'spaced'\n >\n  <e/>\n </t >\n</c>",
        "<e a='root'>top</e>",
        "<c><e/><t><u><e a='deep' b='2'>x</e></u></t></c>",
        "<c><other a='1'/></c>",
    };
    for (const char* xml : plain) {
        const QString text = QString::fromUtf8(xml);
        const QStringList names = {QStringLiteral("e"), QStringLiteral("other")};
        const auto elements = PlainXmlTexts::readElements(text, names, 256);
        ASSERT_TRUE(elements) << xml;
        ASSERT_EQ(elements->size(), size_t(names.size())) << xml;
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(text)) << xml;
        for (qsizetype name = 0; name < names.size(); ++name) {
            const QDomNodeList dom = doc.elementsByTagName(names[name]);
            const std::vector<PlainXmlTexts::Element>& ofName = (*elements)[size_t(name)];
            ASSERT_EQ(int(ofName.size()), dom.size()) << xml;
            for (int i = 0; i < dom.size(); ++i) {
                const QDomElement element = dom.item(i).toElement();
                const PlainXmlTexts::Element& read = ofName[size_t(i)];
                EXPECT_EQ(attributeTexts(read.attributes), attributeTexts(element)) << xml;
                const QDomElement parent = element.parentNode().toElement();
                ASSERT_EQ(read.parentAttributes.has_value(), !parent.isNull()) << xml;
                if (read.parentAttributes) {
                    EXPECT_EQ(attributeTexts(*read.parentAttributes), attributeTexts(parent))
                        << xml;
                }
                EXPECT_EQ(read.text, element.text().trimmed()) << xml;
            }
        }
    }
}

TEST(PlainXmlTexts, AttributesBeyondPlainXmlAreLeftToTheDom)
{
    const char* const others[] = {
        // Well-formed, but beyond plain XML.
        "<c><e a='x &amp; y'/></c>",
        "<c><e a='x\ty'/></c>",
        "<c><e a='x\ny'/></c>",
        "<c><e a='x\r\ny'/></c>",
        "<c xmlns='urn:x'><e/></c>",
        "<c><e p:a='1' xmlns:p='urn:x'/></c>",
        "<c><e xml:lang='en'/></c>",
        // Not XML at all.
        "<c><e a='1' a='2'/></c>",
        "<c><e a='1'b='2'/></c>",
        "<c><e a=1/></c>",
        "<c><e a/></c>",
        "<c><e a='x<y'/></c>",
        "<c><e a='open/></c>",
        "<c><e a=\"mixed'/></c>",
        "<c><e a='1'></c>",
        "<c></c a='1'>",
    };
    for (const char* xml : others)
        EXPECT_FALSE(PlainXmlTexts::readElements(QString::fromUtf8(xml), {QStringLiteral("e")}, 256))
            << xml;
}
