#version 440

// A picture over part of an item, as a texture of the item's size drawn without smoothing would
// show it: each pixel takes the picture at the centre of the item's whole pixel under it, inside
// `picture` (x, y, width, height, in the item's pixels, the item's size `itemSize`) only, cut to
// the item's rectangle with corners of `radius`, its edge smoothed over one pixel. Drawn straight
// from the picture's texture, in one pass and with no texture of its own.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 picture;
    float radius;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 p = qt_TexCoord0 * itemSize;
    vec2 centre = floor(p) + 0.5;
    vec2 from = picture.xy;
    vec2 to = picture.xy + picture.zw;
    float inside = step(from.x, centre.x) * step(from.y, centre.y)
                   * (1.0 - step(to.x, centre.x)) * (1.0 - step(to.y, centre.y));
    vec2 q = abs(p - 0.5 * itemSize) - (0.5 * itemSize - vec2(radius));
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    fragColor = texture(source, (centre - from) / picture.zw) * inside
                * clamp(0.5 - outside, 0.0, 1.0) * qt_Opacity;
}
