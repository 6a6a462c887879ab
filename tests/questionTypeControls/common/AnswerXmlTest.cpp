// The escaping of texts that controls write into answer XML.
#include "AnswerXml.h"

#include <gtest/gtest.h>

TEST(AnswerXml, EachOfTheFiveCharactersBecomesItsEntityWhereverItStands)
{
    struct Case {
        QString text;
        QString escaped;
    };
    // The cases cover empty text, text with nothing to escape, each character alone and all five
    // together, an existing entity whose ampersand is escaped again, and non-ASCII letters that
    // pass unchanged.
    const Case cases[] = {
        {"", ""},
        {"Step 1 of the procedure", "Step 1 of the procedure"},
        {"&", "&amp;"},
        {"<b>", "&lt;b&gt;"},
        {"say \"yes\"", "say &quot;yes&quot;"},
        {"it's", "it&apos;s"},
        {"plain start & end", "plain start &amp; end"},
        {"&amp;", "&amp;amp;"},
        {QString::fromUtf8("caf\u00e9 < na\u00efve"),
         QString::fromUtf8("caf\u00e9 &lt; na\u00efve")},
        {"<>&\"'", "&lt;&gt;&amp;&quot;&apos;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlEscape(c.text), c.escaped) << c.text.toStdString();
}
