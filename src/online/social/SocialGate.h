#pragma once
// The two questions every social feature asks before it goes online.

namespace online {

// Whether friends, gifts and invitations are switched on: the remote "general" section exists,
// is enabled and lets friends invite.
bool FriendsFeatureEnabled();
// Whether the authentication wrapper is up without a user, or the player is not signed in.
bool NoAuthenticatedUser();
// Whether the player is signed in with the social network among the saved login types.
bool SignedInWithFacebook();

}  // namespace online
