/*
 * Runs formatNumber over formats of one to three semicolon-separated sections, under two display
 * languages, and compares the exact text.
 */
#include <gtest/gtest.h>

#include "core/display_format.h"

using namespace pp;

TEST(DisplayFormatTest, SectionsForPositiveNegativeAndZero) {
    const struct {
        double value;
        const char* format;
        const char* pt;  // Portuguese separators
        const char* en;
    } cases[] = {
        {1234.4, "#,0;-#,0", "1.234", "1,234"},
        {-1234.6, "#,0;-#,0", "-1.235", "-1,235"},
        {0, "#,0;-#,0", "0", "0"},
        {-0.2, "#,0;-#,0", "0", "0"},  // shows as zero: no sign
        {-5, "0.00;(0.00);zero", "(5,00)", "(5.00)"},
        {0, "0.00;(0.00);zero", "zero", "zero"},
        {7, "0.00;(0.00);zero", "7,00", "7.00"},
        {-7, "0.00;;zero", "-7,00", "-7.00"},  // an empty section: the first one's sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        // The language is set outside formatNumber's arguments, so each expectation needs its own
        // call first; -1234.6 gives -1.235 here and -1,235 under 3.
        setDisplayLanguage(1);
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.format)), QString::fromUtf8(c.pt));
        setDisplayLanguage(3);
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.format)), QString::fromUtf8(c.en));
    }
    // The loop ends on language 3, which would otherwise stay set for later tests.
    setDisplayLanguage(1);
}
