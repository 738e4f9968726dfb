#include "gpi/TextLine.h"

namespace platform::gpi {
namespace {

TextLine Strip(std::string_view text, bool mnemonic) {
    TextLine line;
    line.consumed = text.size();
    if (!mnemonic) {
        line.display = std::string(text);
        return line;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '~') {
            if (i + 1 < text.size() && !line.mnemonic) line.mnemonic = line.display.size();
            continue;
        }
        line.display += text[i];
    }
    return line;
}

// End of the longest run of whole words of `text` that fits in `maxWidth`; at least the first word.
std::size_t FittingWordsEnd(std::string_view text, const Font& font, LONG maxWidth, bool mnemonic) {
    std::size_t firstWordEnd = text.find(' ', text.find_first_not_of(' '));
    std::size_t best = firstWordEnd == std::string_view::npos ? text.size() : firstWordEnd;
    for (std::size_t end = best; end != std::string_view::npos && end < text.size();) {
        std::size_t next = text.find(' ', text.find_first_not_of(' ', end));
        std::size_t candidate = next == std::string_view::npos ? text.size() : next;
        if (font.TextWidth(Strip(text.substr(0, candidate), mnemonic).display) > maxWidth) break;
        best = candidate;
        end = next;
    }
    return best;
}

}  // namespace

TextLine BreakLine(std::string_view text, const Font& font, LONG maxWidth, bool wordBreak, bool mnemonic) {
    std::size_t lineEnd = text.find_first_of("\r\n");
    std::size_t breakLength = 0;
    if (lineEnd == std::string_view::npos) {
        lineEnd = text.size();
    } else {
        breakLength = text.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1;
    }
    std::string_view lineText = text.substr(0, lineEnd);
    if (wordBreak && font.TextWidth(Strip(lineText, mnemonic).display) > maxWidth) {
        std::size_t wordsEnd = FittingWordsEnd(lineText, font, maxWidth, mnemonic);
        std::size_t afterSpaces = lineText.find_first_not_of(' ', wordsEnd);
        TextLine line = Strip(lineText.substr(0, wordsEnd), mnemonic);
        line.consumed = afterSpaces == std::string_view::npos ? lineEnd + breakLength : afterSpaces;
        return line;
    }
    TextLine line = Strip(lineText, mnemonic);
    line.consumed = lineEnd + breakLength;
    return line;
}

}  // namespace platform::gpi
