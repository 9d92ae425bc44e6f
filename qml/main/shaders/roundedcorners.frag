#version 440

// The source (premultiplied) inside the rectangle `frame` (x, y, width, height, in the item's
// pixels, the item's size `itemSize`) with corners of `radius`, its edge smoothed over one pixel;
// nothing outside. Drawn straight from the picture's texture, so
// that a rounded picture costs one pass and no texture of its own. `shown` is the part of the
// picture that shows (x, y, width, height, in texture coordinates; all of it when stretched).
// `shade` darkens the picture towards the item's right edge, as black over it with an opacity that
// rises evenly across the item from none to `shade` would.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 shown;
    float radius;
    vec4 frame;
    float shade;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 p = qt_TexCoord0 * itemSize - frame.xy;
    vec2 q = abs(p - 0.5 * frame.zw) - (0.5 * frame.zw - vec2(radius));
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    // Black of that opacity over the picture (premultiplied): darker, and more opaque where the
    // picture lets the background through.
    float black = shade * qt_TexCoord0.x;
    vec4 colour = texture(source, shown.xy + qt_TexCoord0 * shown.zw) * (1.0 - black) + vec4(0.0, 0.0, 0.0, black);
    fragColor = colour * clamp(0.5 - outside, 0.0, 1.0) * qt_Opacity;
}
