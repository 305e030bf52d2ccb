/*
 * Runs refusedBlockLink over a table of single-block contents and compares the exact refusal text,
 * or its absence. The cases cover the link, map and image rules, on the content itself and on its
 * items; a last check covers blocks without usable content.
 */
#include "sandbox/public_portals/portal_block_links.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::public_portals {
namespace {

// Wraps the content as the English text of one block, the nesting refusedBlockLink walks through
// before it reaches a link.
Json blockWith(Json content) {
    return Json::array({Json{{"type", "Hero"}, {"localizedContent", Json{{"en", std::move(content)}}}}});
}

TEST(PortalBlockLinks, LinksAndImagesOfBlocksAndItems) {
    struct Case {
        const char* name;
        Json content;
        // No value means the content must be accepted; otherwise this is the full "<key>: <value>"
        // text expected.
        std::optional<const char*> refused;
    };
    // "TEL:+9647501" shows that a refusal keeps the letter case it was sent with. In "#a\x01z" the
    // z ends the hex escape, as a hex digit there would be read as part of it. In the item image
    // case the plain string "kept" must be skipped without hiding the bad item after it.
    const Case cases[] = {
        {"anchor, path and web",
         Json{{"ctaLink", "#services"}, {"buttonLink", "/f/lab"}, {"mapLink", "https://maps.example.org/x"}}, std::nullopt},
        {"mail", Json{{"ctaLink", "mailto:a@b.org"}}, "ctaLink: mailto:a@b.org"},
        {"phone", Json{{"buttonLink", "TEL:+9647501"}}, "buttonLink: TEL:+9647501"},
        {"coordinates as the map value", Json{{"mapLink", "36.1911, 44.0092"}}, std::nullopt},
        {"empty values", Json{{"ctaLink", ""}, {"imageUrl", ""}}, std::nullopt},
        {"script link", Json{{"ctaLink", "javascript:alert(1)"}}, "ctaLink: javascript:alert(1)"},
        {"another site without scheme", Json{{"buttonLink", "//evil.example"}}, "buttonLink: //evil.example"},
        {"backslash read as a slash", Json{{"buttonLink", "/\\evil.example/x"}}, "buttonLink: /\\evil.example/x"},
        {"backslashes after a scheme", Json{{"ctaLink", "https:\\\\evil.example"}}, "ctaLink: https:\\\\evil.example"},
        {"tab the browser drops", Json{{"buttonLink", "/\t/evil.example"}}, "buttonLink: /\t/evil.example"},
        {"control character", Json{{"ctaLink", "#a\x01z"}}, "ctaLink: #a\x01z"},
        {"another scheme", Json{{"ctaLink", "ftp://files.example/x"}}, "ctaLink: ftp://files.example/x"},
        {"text data as map", Json{{"mapLink", "data:text/html,x"}}, "mapLink: data:text/html,x"},
        {"web image", Json{{"imageUrl", "https://cdn.example.org/a.png"}}, std::nullopt},
        {"own branding image", Json{{"imageUrl", "/api/v1/files/branding/6f1c2a10-0000-4000-8000-00000000f001/"}}, std::nullopt},
        {"local file image", Json{{"imageUrl", "file:///etc/passwd"}}, "imageUrl: file:///etc/passwd"},
        {"data image", Json{{"imageUrl", "data:image/png;base64,AAAA"}}, "imageUrl: data:image/png;base64,AAAA"},
        {"item link", Json{{"items", Json::array({Json{{"link", "#workspace"}}, Json{{"link", "vbscript:x"}}})}},
         "link: vbscript:x"},
        {"item image", Json{{"items", Json::array({"kept", Json{{"imageUrl", "ftp://x/y.png"}}})}}, "imageUrl: ftp://x/y.png"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> refused = refusedBlockLink(blockWith(c.content));
        EXPECT_EQ(refused.has_value(), c.refused.has_value()) << c.name;
        // A mismatch in presence is already reported above; the guard keeps the comparison from
        // reading an empty optional.
        if (refused && c.refused) {
            EXPECT_EQ(*refused, QString::fromUtf8(*c.refused)) << c.name;
        }
    }
    // Text in place of the language map, and a block with no content at all, hold nothing to
    // refuse.
    EXPECT_EQ(refusedBlockLink(Json::array({Json{{"localizedContent", "text"}}, Json::object()})), std::nullopt);
}

}  // namespace
}  // namespace nuvra::sandbox::public_portals
