/*
 * Judges names, email addresses and passwords as typed, and answers with a verdict that carries
 * the message for the player. Names and addresses are trimmed before their content is judged. The
 * checks run in order and the first failure decides the message.
 */
#include "foundation/util/clientside_verification.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "foundation/config/configs.h"
#include "platform/protocol/password_rule.h"

namespace game::ClientsideVerification {
namespace {

constexpr std::string_view WhiteSpace[] = {"\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085",
                                           "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                           "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                           "\u2029", "\u202f", "\u205f", "\u3000"};
constexpr std::string_view ZeroWidth[] = {"\u200b", "\u200c", "\u200d", "\ufeff"};

Verdict Refuse(std::string message) {
    return {false, std::move(message)};
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsVisible(unsigned char c) {
    return c > ' ' && c != 0x7F;
}

// Starts at the third character, so a text shorter than three has no triple.
bool HasTriple(std::string_view text) {
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (text[i] == text[i - 1] && text[i] == text[i - 2]) return true;
    }
    return false;
}

// Bytes above 0x7F count as visible, so UTF-8 letters pass. Leading, trailing and doubled dots do
// not.
bool IsDotAtom(std::string_view text) {
    const auto fits = [](char c) {
        return IsVisible(c) && std::string_view("()<>[]:;@\\,\"").find(c) == std::string::npos;
    };
    return !text.empty() && !text.starts_with('.') && !text.ends_with('.') && text.find("..") == std::string::npos &&
           std::ranges::all_of(text, fits);
}

/// A quoted local part or a bracketed domain.
bool IsEnclosed(std::string_view text, char open, char close) {
    if (text.size() < 3 || text.front() != open || text.back() != close) return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const bool escaped = text[i] == '\\';
        // A backslash right before the closing mark would escape that mark and leave the text
        // open, so it fails. In "a\" the skip lands on the last quote, and the text is refused.
        if (escaped && ++i + 1 == text.size()) return false;
        if (!IsVisible(text[i]) && text[i] != ' ') return false;
        if (!escaped && (text[i] == open || text[i] == close)) return false;
    }
    return true;
}

}  // namespace

std::string CleanNickname(std::string_view name) {
    std::string cleaned = Trim(name);
    for (const std::string_view mark : ZeroWidth) {
        for (std::size_t at; (at = cleaned.find(mark)) != std::string::npos;) cleaned.erase(at, mark.size());
    }
    return cleaned;
}

// Callers that keep the name should keep what `CleanNickname` returns, since the verdict is about
// that text and not the raw input.
Verdict ValidateNickname(std::string_view name) {
    std::string cleaned = CleanNickname(name);
    if (cleaned.empty()) return Refuse("Name can't be empty");
    if (engine::Utf16Length(cleaned) < 4 || engine::Utf16Length(cleaned) > 12)
        return Refuse("Name must be between 4 and 12 characters");
    if (!std::ranges::all_of(cleaned, IsLetter)) return Refuse("Name can only contain English letters");

    // Lowering comes before both checks: "Aaab" then counts as a triple, and the forbidden words,
    // kept in lower case, match however the player writes them.
    cleaned = engine::Lowered(cleaned);
    const auto occurs = [&](const std::string& word) { return cleaned.find(word) != std::string::npos; };
    if (HasTriple(cleaned) || std::ranges::any_of(Config<ForbiddenWords>().words, occurs)) {
        return Refuse("Inappropriate name");
    }
    return {};
}

Verdict VerifyEmail(std::string_view email) {
    // Only a truly empty field is reported as missing. Blanks alone get through here and fail
    // later as a wrong address, having no @ once trimmed.
    if (email.empty()) return Refuse("Email is required");
    if (engine::Utf16Length(Trim(email)) > 254) return Refuse("Maximum 254 symbols");
    return IsValidEmail(email) ? Verdict{} : Refuse("Wrong Email");
}

Verdict LightVerifyPassword(std::string_view password) {
    if (password.empty()) return Refuse("Password is required");
    if (platform::password::HasAllowedLength(password)) return Verdict{};
    return Refuse(fmt::format("Password must be between {} and {} characters", platform::password::LeastLength,
                              platform::password::MostLength));
}

bool IsValidEmail(std::string_view email) {
    const std::string address = Trim(email);
    // The last @ is the divider, because a quoted local part may hold one too: "a@b"@c.d splits
    // into "a@b" and c.d.
    const std::size_t at = address.rfind('@');
    if (at == std::string::npos) return false;
    const std::string local = address.substr(0, at);
    const std::string domain = address.substr(at + 1);
    return (IsDotAtom(local) || IsEnclosed(local, '"', '"')) && (IsDotAtom(domain) || IsEnclosed(domain, '[', ']'));
}

std::string Trim(std::string_view text) {
    // A pass takes each kind of space at most once from either end, so passes repeat until one
    // leaves the size unchanged. The marks are compared as whole strings because many take several
    // bytes.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : WhiteSpace) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return std::string(text);
}

}  // namespace game::ClientsideVerification
