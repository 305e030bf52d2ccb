/*
 * Defines the string keys of session values in one place, so that code writing a value and code
 * reading it can share one spelling.
 */
#pragma once

namespace nuvra::sessionkeys {

inline constexpr char activeUserId[] = "nuvra_active_user_id";
inline constexpr char accessToken[] = "nuvra_access_token";
inline constexpr char refreshToken[] = "nuvra_refresh_token";
inline constexpr char accessTokenExpiresAt[] = "nuvra_access_token_expires_at";
inline constexpr char sessionMode[] = "nuvra_session_mode";
inline constexpr char savedIdentity[] = "nuvra_saved_identity";
inline constexpr char cachedPlatformContext[] = "nuvra_cached_platform_context";

}  // namespace nuvra::sessionkeys
