#pragma once

namespace Platform {

/// The ways in which the renderer can colour a surface. All multiply by `_BaseColor` and `_MainTex` and add
/// `_EmissionColor`.
enum class EShading {
    /// Vertex colours under the sun and the ambient colours.
    LIT,
    /// Lit, in `_BaseColor` alone.
    PLAIN,
    UNLIT,
    /// Lit, and more opaque where it is seen at a slant.
    GLASS,
    /// Ripples, and foam near the bank.
    WATER,
    /// Unlit, and drawn only where u is below `_Progress`.
    PROGRESS,
    /// Unlit. Moves from one of `_MainTex`, `_Tex1`, `_Tex2` and `_Tex3` to the next in the style `_Transition`, under
    /// `_OverlayTex` when `_OverlayTexEnabled` is 1. A vertex's red value picks its entry of `_TransitionInfos`
    /// (position, texture count), and its fourth coordinate channel holds its rectangle of the textures.
    TRANSITION,
};

} // namespace Platform
